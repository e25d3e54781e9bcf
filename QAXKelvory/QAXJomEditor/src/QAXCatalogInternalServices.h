// Services of the catalog editor that the model, the window and the tree share. Chapters handed
// out through out parameters carry one reference for the caller.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"

class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXICatalogDescriptionPrivate;
class QAXILinkableObject;

// May iObject be linked from a description of iChapter? The chapter's QAXILinkableObject failure
// is answered as it is, oCompatible untouched. Otherwise oCompatible is 1 when the object's
// document has naming convention 0, or 1 with a chapter document of a convention other than 0;
// else 0. S_OK then; E_FAIL with oCompatible 0 when the object or the chapter has no document or
// a convention cannot be read.
ExportedByQAXKelvory HRESULT CheckVaultModeCompatibility(QAXICatalogChapter& iChapter,
                                                         QAXILinkableObject& iObject,
                                                         unsigned char& oCompatible);

// The replacement of a broken sub-chapter link: the chapter of the description's container named
// after the description ("BrokenChapter" when its name cannot be read) followed by "_Broken",
// created as an end chapter when there is none yet. E_FAIL, oChapter null, for a null
// description or one without a feature container that has a chapter factory; otherwise the
// factory's result.
ExportedByQAXKelvory HRESULT GetBrokenChapter(QAXICatalogDescription* iDescription,
                                              QAXICatalogChapter*& oChapter);

// The chapter a sub-chapter description leads to (oChapter null first). E_FAIL for a null
// description or one that does not point to a sub-chapter. When nothing is pointed at, the
// answer of GetBrokenChapter when it succeeds. A pointed object that is not a query result, or a
// result without a chapter, is E_FAIL. Failures after the first are written to the error log of
// the common reporter, never shown. A chapter of another document is registered, once, for save
// and undo with the description's document when that is a "catalog" document.
ExportedByQAXKelvory HRESULT GetSubChapter(QAXICatalogDescription* iDescription,
                                           QAXICatalogChapter*& oChapter);

// Is the resolve command offered for the chapter? 1 when it is an end chapter one of whose
// descriptions is resolvable; 0 for null, an intermediate chapter or no description list.
ExportedByQAXKelvory int DisplayResolveItem(QAXICatalogChapter* iChapter);

// Is the resolve command offered for the description? A sub-chapter description answers for the
// end chapter it leads to (as the chapter form does); any other for itself. 0 for null.
ExportedByQAXKelvory int DisplayResolveItem(QAXICatalogDescription* iDescription);

// 1 for a family member whose resolved object is not computed yet, whose resolution mode is not 2
// and whose "QAXCatalog_ResolveDescription" value is not "False"; 0 otherwise and for null.
int IsDescriptionResolvable(QAXICatalogDescriptionPrivate* iDescription);

// The first description of iChapter, in list order, that leads to iSubChapter (the same object),
// with one reference; S_OK then. E_FAIL, oDescription null, for null chapters, no description
// list or no such description. The sub-chapter is found as GetSubChapter finds it, with the same
// save registration and broken-link repair, without running the description's filter query.
ExportedByQAXKelvory HRESULT GetSubChapterDescription(const QAXICatalogChapter* iChapter,
                                                      const QAXICatalogChapter* iSubChapter,
                                                      QAXICatalogDescription*& oDescription);

// The sub-chapter a description leads to, like GetSubChapter, for callers that need only the
// chapter: the pointed chapter is read from the link without its filter query. A description
// whose link gives no chapter goes the GetSubChapter way (repair, reports).
ExportedByQAXKelvory HRESULT GetSubChapterOnly(QAXICatalogDescription* iDescription,
                                               QAXICatalogChapter*& oChapter);

// The session's record state, computed on the first call and kept for the process: recording 1
// while the record service captures or replays, with the level of "CATALOG_REC_LEVEL" when that
// is set, else 18 while capturing, else the replayed "CATALOGRecordLevel". A capturing session
// stores its level as "CATALOGRecordLevel". Without capture or replay: 0 and 0.
ExportedByQAXKelvory void GetRecordLevel(unsigned char& oRecording, int& oLevel);

// 1 exactly when the session records at a level of iLevel or above.
ExportedByQAXKelvory unsigned char IsRecordUpLevel(int iLevel);

// The knowledge platform's multi-message panel switched off (1) or on again (0): through the
// current editor context's root publisher, its container as parameter factory and the delayed
// message command. S_OK when all of them exist; E_FAIL, nothing changed, otherwise.
ExportedByQAXKelvory HRESULT SetNoMultiMsgPanelMode(int iMode);
