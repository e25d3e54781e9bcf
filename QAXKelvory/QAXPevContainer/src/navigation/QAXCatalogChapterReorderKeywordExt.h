// Reordering of a chapter's keywords ("Keywords"), a BOA extension of "QAXCatalogChapter" of
// QAXIReorderKeyword. CanMove answers 0; Move and Sort follow QAXCatalogChapterReorder, and a
// successful Move also marks the chapter's keyword list and name index stale (a sort leaves
// them); the criteria are "descending sort", "alphabet" and "assending sort" (both ascending).
#pragma once

#include "QAXIReorderKeyword.h"

class QAXCatalogChapterReorderKeywordExt : public QAXIReorderKeyword {
  QAXDeclareClass;

public:
  QAXCatalogChapterReorderKeywordExt();

  HRESULT CanMove(int iFrom, int iTo, int iFromParam, int iToParam) override;
  HRESULT Move(int iFrom, int iTo, QAXListValQAXBaseUnknown_var& ioChildren) override;
  HRESULT GetSortCriteria(QAXListValQAXUnicodeString& oCriteria) override;
  HRESULT Sort(const QAXUnicodeString& iCriterion,
               QAXListValQAXBaseUnknown_var& ioChildren) override;

protected:
  ~QAXCatalogChapterReorderKeywordExt() override;
};
