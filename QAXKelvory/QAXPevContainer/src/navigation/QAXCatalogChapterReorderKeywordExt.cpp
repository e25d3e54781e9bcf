/*
 * Serves the reorder of a chapter's keywords by passing each request to a QAXCatalogChapterReorder
 * built for that one call. The helper gets the chapter from GetImpl(), the keywords attribute and
 * the criteria table, so the extension holds no state between calls and the methods can be called
 * in any order.
 */
#include "QAXCatalogChapterReorderKeywordExt.h"

#include <iterator>

#include "QAXCatalogChapterReorder.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevNames.h"

QAXKelvoryClass(QAXCatalogChapterReorderKeywordExt, 4, QAXIReorderKeyword, "QAXCatalogChapter");
QAXImplementBOA(QAXIReorderKeyword, QAXCatalogChapterReorderKeywordExt);

namespace {

// The keyword reorder's own texts, "assending sort" included.
const QAXCatalogChapterReorder::Criterion kCriteria[] = {
    {"descending sort", true}, {"alphabet", false}, {"assending sort", false}};

// The table and its length are handed over together; taking the length from the array keeps the
// two in step when a criterion is added or removed.
QAXCatalogChapterReorder ReorderOf(QAXBaseUnknown* iChapter) {
  return QAXCatalogChapterReorder(iChapter, strPevKeywords, kCriteria, (int)std::size(kCriteria));
}

} // namespace

QAXCatalogChapterReorderKeywordExt::QAXCatalogChapterReorderKeywordExt() = default;

QAXCatalogChapterReorderKeywordExt::~QAXCatalogChapterReorderKeywordExt() = default;

// Ignores all four positions, so the answer says nothing about whether a Move with the same
// arguments will succeed.
HRESULT QAXCatalogChapterReorderKeywordExt::CanMove(int, int, int, int) {
  return 0;
}

HRESULT QAXCatalogChapterReorderKeywordExt::Move(int iFrom, int iTo,
                                                 QAXListValQAXBaseUnknown_var& ioChildren) {
  return ReorderOf(GetImpl()).Move(iFrom, iTo, ioChildren, true);
}

HRESULT QAXCatalogChapterReorderKeywordExt::GetSortCriteria(QAXListValQAXUnicodeString& oCriteria) {
  return ReorderOf(GetImpl()).GetSortCriteria(oCriteria);
}

HRESULT QAXCatalogChapterReorderKeywordExt::Sort(const QAXUnicodeString& iCriterion,
                                                 QAXListValQAXBaseUnknown_var& ioChildren) {
  return ReorderOf(GetImpl()).Sort(iCriterion, ioChildren);
}
