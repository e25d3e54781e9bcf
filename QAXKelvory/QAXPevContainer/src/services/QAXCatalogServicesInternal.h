// Services of the catalog model used inside the library only.
//
// InstantiateStartUp: a new feature of the start-up iType of "QAXCatalogModel.feat" in the
// container under iName, into oFeature (nulled first; stays null on failure or without a
// container); answers oFeature.
// GetCurrentCatalogVersion: the version written by this library, 7.
// GetEndChapters: appends every end chapter reached from iChapter through sub-chapter
// descriptions, once per path (a chapter already on the path is not entered again). E_FAIL for a
// null chapter.
// CreateChapterType: the knowledge type "QAXCatalogChapter" with one attribute per keyword of the
// chapter (none or keywords that cannot be listed: E_FAIL), or of every chapter of the list, each
// keyword once; a type of that name already in the dictionary is removed first. The caller
// removes the type when its query is done.
// ExtractNameAndExtension: splits a file name at its last "." that is not its first character;
// both outputs empty without one.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXISpecObject.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"

class QAXICatalogChapter;
class QAXListValQAXICatalogChapter_var;
class QAXIType;
template <class X> class QAX_var;
typedef QAX_var<QAXIType> QAXIType_var;

QAXISpecObject_var& InstantiateStartUp(QAXISpecObject_var& oFeature,
                                       const QAXBaseUnknown_var& iContainer, const QAXString& iType,
                                       const QAXUnicodeString& iName);

int GetCurrentCatalogVersion();

HRESULT GetEndChapters(QAXICatalogChapter* iChapter, QAXListValQAXICatalogChapter_var& ioChapters);

HRESULT CreateChapterType(QAXICatalogChapter* iChapter, QAXIType_var& oType);
HRESULT CreateChapterType(const QAXListValQAXICatalogChapter_var& iChapters, QAXIType_var& oType);

void ExtractNameAndExtension(const QAXUnicodeString& iFileName, QAXUnicodeString& oName,
                             QAXUnicodeString& oExtension);
