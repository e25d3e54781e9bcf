// Services of the catalog model used inside the library only.
//
// InstantiateStartUp: a new feature of the start-up iType of "QAXCatalogModel.feat" in the
// container under iName, into oFeature (nulled first; stays null on failure or without a
// container); answers oFeature.
// GetCurrentCatalogVersion: the version written by this library, 7.
// GetEndChapters: appends every end chapter reached from iChapter through sub-chapter
// descriptions, once per path (a chapter already on the path is not entered again). E_FAIL for a
// null chapter.
// ExtractNameAndExtension: splits a file name at its last "." that is not its first character;
// both outputs empty without one.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXISpecObject.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"

class QAXICatalogChapter;
class QAXListValQAXICatalogChapter_var;

QAXISpecObject_var& InstantiateStartUp(QAXISpecObject_var& oFeature,
                                       const QAXBaseUnknown_var& iContainer, const QAXString& iType,
                                       const QAXUnicodeString& iName);

int GetCurrentCatalogVersion();

HRESULT GetEndChapters(QAXICatalogChapter* iChapter, QAXListValQAXICatalogChapter_var& ioChapters);

void ExtractNameAndExtension(const QAXUnicodeString& iFileName, QAXUnicodeString& oName,
                             QAXUnicodeString& oExtension);
