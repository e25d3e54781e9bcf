// Services of the catalog editor that the model, the window and the tree share. Chapters handed
// out through out parameters carry one reference for the caller.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"

class QAXICatalogChapter;
class QAXICatalogDescription;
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
