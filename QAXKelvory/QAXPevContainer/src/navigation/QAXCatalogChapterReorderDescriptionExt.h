// Reordering of a chapter's descriptions ("Descriptions"), an extension of "QAXCatalogChapter"
// behind two TIEs, QAXINavigateObjectMove and QAXIReorderDescription, served by the same members.
// CanMove answers 0; Move and Sort follow QAXCatalogChapterReorder; the criteria are "alphabet",
// "ascending sort" (both ascending) and "descending sort".
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"

class QAXListValQAXBaseUnknown_var;
class QAXListValQAXUnicodeString;

class QAXCatalogChapterReorderDescriptionExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXCatalogChapterReorderDescriptionExt();

  HRESULT CanMove(int iFrom, int iTo, int iFromParam, int iToParam);
  HRESULT Move(int iFrom, int iTo, QAXListValQAXBaseUnknown_var& ioChildren);
  HRESULT GetSortCriteria(QAXListValQAXUnicodeString& oCriteria);
  HRESULT Sort(const QAXUnicodeString& iCriterion, QAXListValQAXBaseUnknown_var& ioChildren);

protected:
  ~QAXCatalogChapterReorderDescriptionExt() override;
};
