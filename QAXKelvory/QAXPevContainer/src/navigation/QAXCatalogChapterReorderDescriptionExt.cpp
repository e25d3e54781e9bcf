/*
 * Connects the reorder interfaces of a chapter to the shared QAXCatalogChapterReorder, applied to
 * the list named by strPevDescriptions. The extension keeps no state: Move, GetSortCriteria and
 * Sort each build a short-lived helper on GetImpl() and return its result.
 */
#include "QAXCatalogChapterReorderDescriptionExt.h"

#include <iterator>

#include "QAXCatalogChapterReorder.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevNames.h"
#include "TIE_QAXINavigateObjectMove.h"
#include "TIE_QAXIReorderDescription.h"

QAXKelvoryClass(QAXCatalogChapterReorderDescriptionExt, 3, QAXBaseUnknown, "QAXCatalogChapter");
QAXImplementTIE(QAXINavigateObjectMove, QAXCatalogChapterReorderDescriptionExt, 7);
QAXImplementTIE(QAXIReorderDescription, QAXCatalogChapterReorderDescriptionExt, 7);

namespace {

// The first two names sort the same way, ascending by alias. The helper holds a pointer into this
// table, which its static lifetime keeps valid.
const QAXCatalogChapterReorder::Criterion kCriteria[] = {
    {"alphabet", false}, {"ascending sort", false}, {"descending sort", true}};

QAXCatalogChapterReorder ReorderOf(QAXBaseUnknown* iChapter) {
  return QAXCatalogChapterReorder(iChapter, strPevDescriptions, kCriteria,
                                  (int)std::size(kCriteria));
}

} // namespace

QAXCatalogChapterReorderDescriptionExt::QAXCatalogChapterReorderDescriptionExt() = default;

QAXCatalogChapterReorderDescriptionExt::~QAXCatalogChapterReorderDescriptionExt() = default;

// Answers 0 (S_OK) whatever the positions; the range is checked in Move itself.
HRESULT QAXCatalogChapterReorderDescriptionExt::CanMove(int, int, int, int) {
  return 0;
}

HRESULT QAXCatalogChapterReorderDescriptionExt::Move(int iFrom, int iTo,
                                                     QAXListValQAXBaseUnknown_var& ioChildren) {
  // The false leaves the chapter's keyword cache untouched.
  return ReorderOf(GetImpl()).Move(iFrom, iTo, ioChildren, false);
}

HRESULT
QAXCatalogChapterReorderDescriptionExt::GetSortCriteria(QAXListValQAXUnicodeString& oCriteria) {
  return ReorderOf(GetImpl()).GetSortCriteria(oCriteria);
}

HRESULT QAXCatalogChapterReorderDescriptionExt::Sort(const QAXUnicodeString& iCriterion,
                                                     QAXListValQAXBaseUnknown_var& ioChildren) {
  return ReorderOf(GetImpl()).Sort(iCriterion, ioChildren);
}
