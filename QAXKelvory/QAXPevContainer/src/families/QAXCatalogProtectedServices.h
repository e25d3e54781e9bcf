// Static services of the catalog for other libraries: the sub-chapter walk, the synchronisation
// of whole chapters with a report, the default values of families, the resolved-components
// directory; and, for the product-data-management integration, the process-wide exploded mode,
// under which every catalog document that is initialised rewrites the link names of its
// descriptions for the database, and the reading and writing of a description's link name (the
// octets under which its "ExternalObject" stores what it points to).
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"
#include "_SEQUENCE_octet.h"

class QAXICatalogChapter;
class QAXIDocId;
class QAXListValQAXBaseUnknown_var;
class QAXICatalogDescription;
class QAXListValQAXICatalogChapter_var;
class QAXListValQAXICatalogDescription_var;
class QAXListValQAXUnicodeString;
class QAXPevPntdChapterVisitor;
class QAXUnicodeString;

class ExportedByQAXKelvory QAXCatalogProtectedServices {
public:
  // Offers every sub-chapter reachable from iChapter through descriptions to iVisitor, once each,
  // level by level; iChapter itself is never offered. A sub-chapter refused (S_FALSE) is not
  // walked. S_OK when the walk ran out of chapters, else the first other result of a level.
  static HRESULT GetRecListOfChapters(QAXICatalogChapter& iChapter,
                                      QAXPevPntdChapterVisitor& iVisitor);
  // Synchronises the descriptions of the chapters and of the sub-chapters they reach (only those
  // of each chapter's own document unless iAllDocuments), appending one report row per
  // description to the six lists (chapter name, description name, kind, pointed-object name,
  // status, message; all of the same length). With iAllDocuments also the linked objects of the
  // first chapter's document. A failed synchronisation is a row, not a stop. E_FAIL for no
  // chapters; else the result of the last listing or synchronisation call.
  static HRESULT
  SynchronizeChapter(QAXListValQAXICatalogChapter_var& iChapters, unsigned char& iAllDocuments,
                     QAXListValQAXUnicodeString& oChapterNames,
                     QAXListValQAXUnicodeString& oDescriptionNames,
                     QAXListValQAXUnicodeString& oKinds, QAXListValQAXUnicodeString& oPointedNames,
                     QAXListValQAXUnicodeString& oStatuses, QAXListValQAXUnicodeString& oMessages);
  // A new list, owned by the caller, of the descriptions in the end chapter's
  // "ListDefaultValues". A list oDefaultValues held is emptied and left to its owner. E_FAIL with
  // oDefaultValues null for a null or non-end chapter, a missing key or a missing feature.
  static HRESULT
  GetListOfDefaultValuesForFamilies(QAXICatalogChapter*& iChapter,
                                    QAXListValQAXICatalogDescription_var*& oDefaultValues);
  // The design tables with a "PartNumber" column of the document (opened when needed), appended
  // to ioTables (emptied first; made when null; the caller owns it). With iLock the document is
  // locked while tables were found. E_FAIL, with the error "LoadPartDocument.ErrorMessage" as
  // the last error, for no identifier, a type whose members cannot be resolved or a document
  // that cannot be loaded; E_FAIL when no table was found (the document is then let go again
  // when this call loaded it). iUnused has no effect; oMessage (may be null) receives the
  // lookup's message.
  static HRESULT FindDesignTablesInDoc(QAXListValQAXBaseUnknown_var*& ioTables, QAXIDocId* iDocId,
                                       int iUnused, int iLock, QAXUnicodeString* oMessage);
  // oPath := the resolved-components directory of the settings; E_FAIL when empty or no settings.
  static HRESULT GetResolvedComponentsPath(QAXUnicodeString& oPath);

  // oLinkName becomes the link name of the description's "ExternalObject" (empty when it holds
  // none). S_OK; E_FAIL, oLinkName unchanged, when the description has no such attribute (a
  // soft check reports a missing key).
  static HRESULT GetSeqFromDesc(QAXICatalogDescription& iDescription, _SEQUENCE_octet& oLinkName);
  // Writes iLinkName as the link name of the description's "ExternalObject". S_OK; E_FAIL when
  // the description has no such attribute (soft check) or the write is refused.
  static HRESULT SetSeqOfDesc(QAXICatalogDescription& iDescription, _SEQUENCE_octet& iLinkName);

  // False when the library is loaded; only callers outside the library set it.
  static unsigned char IsExplodedMode();
  static void SetExplodedMode(unsigned char iExploded);
};
