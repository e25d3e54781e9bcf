/*
 * Builds the catalog the query tests share and turns query results into lists of names they can
 * compare. SetUp makes the chapters, saves the document, links the chapters and only then fills
 * the two end chapters. Run goes from an object to its query, from there to a result and on to
 * names; a missing query or result becomes a marker name, so a test fails on a comparison instead
 * of a null pointer.
 */
#include "QueriesFixture.h"

namespace kelvory::test::queries {

void QueriesTest::SetUp() {
  // A fatal assertion only leaves the function it stands in, so each helper call is wrapped to
  // stop SetUp as well.
  ASSERT_NO_FATAL_FAILURE(CatalogTest::SetUp());
  _fasteners = NewChapter("Fasteners", false);
  _screws = NewChapter("Screws", true);
  _nuts = NewChapter("Nuts", true);
  ASSERT_TRUE(_fasteners && _screws && _nuts);
  // Links between features find their document by its file.
  ASSERT_NO_FATAL_FAILURE(SaveAs("fasteners.catalog"));
  ASSERT_NO_FATAL_FAILURE(AddSubChapter(*_fasteners, *_screws));
  ASSERT_NO_FATAL_FAILURE(AddSubChapter(*_fasteners, *_nuts));

  ASSERT_NO_FATAL_FAILURE(Fill(*_screws, {{{"Size", "Integer"},
                                           {"Ratio", "Real"},
                                           {"Material", "String"},
                                           {"Coated", "Boolean"},
                                           {"Diameter", "Length"}},
                                          {{"M3", {3, 0.5, "Steel", true, 0.003}},
                                           {"M4", {4, 1.5, "Brass", false, 0.004}},
                                           {"M5", {5, 2.0, "Steel", true, 0.005}},
                                           {"M6 nylon", {6, 2.5, "Nylon", false, 0.006}},
                                           {"Blank", {}}}}));
  // There is no Ratio column here, and the rows are deliberately usable for order checks: Size
  // runs 4, 8, 2, so row order differs from sorted order.
  ASSERT_NO_FATAL_FAILURE(
      Fill(*_nuts, {{{"Size", "Integer"}, {"Material", "String"}, {"Diameter", "Length"}},
                    {{"N4", {4, "Steel", 0.004}},
                     {"N8", {8, "Stainless steel", 0.008}},
                     {"N2", {2, "Brass", 0.002}}}}));
}

void QueriesTest::DropDocument() {
  // The chapter references go first, so that none is still held when the base class drops the
  // document.
  _fasteners.reset();
  _screws.reset();
  _nuts.reset();
  CatalogTest::DropDocument();
}

Ref<QAXICatalogChapter> QueriesTest::NewChapter(const char* iName, bool iEnd) {
  Ref<QAXICatalogChapter> chapter = CatalogTest::NewChapter(iName, iEnd);
  if (chapter) {
    EXPECT_EQ(chapter->IsEndChapter(), iEnd ? 1 : 0) << iName;
  }
  return chapter;
}

Names QueriesTest::NamesOf(QAXICatalogQueryResult* iResult) {
  // The marker keeps a null result apart from a query that selected nothing, which gives an empty
  // list.
  if (!iResult)
    return {"<no result>"};
  std::unique_ptr<QAXListValQAXICatalogDescription_var> list(iResult->AsAList());
  return NamesOf(list.get());
}

Names QueriesTest::Run(QAXBaseUnknown* iObject, const std::string& iQuery, int iMode) {
  Ref<QAXICatalogQuery> query = QueryOf(iObject);
  if (!query)
    return {"<no query>"};
  Ref<QAXICatalogQueryResult> result(query->RunQuery(QAXUnicodeString(iQuery.c_str()), iMode));
  return NamesOf(result.get());
}

} // namespace kelvory::test::queries
