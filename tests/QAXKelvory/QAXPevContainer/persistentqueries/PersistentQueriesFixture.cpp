/*
 * Builds the small catalog that the persistent query tests share and gives them helpers to add
 * screws, make queries and read stored results. The three chapter handles belong to the open
 * document: they are released before it is dropped and looked up again by name after it is
 * reopened.
 */
#include "PersistentQueriesFixture.h"

#include "QAXListValQAXICatalogPersistentQuery_var.h"

namespace kelvory::test::pq {

namespace {

// The order of the columns is the order in which AddScrew passes its values; Screws and Selection
// both get them.
const std::vector<KeywordColumn> kScrewKeywords = {
    {"Size", "Integer"}, {"Material", "String"}, {"Diameter", "Length"}};

} // namespace

void PersistentQueriesTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(CatalogTest::SetUp());
  _fasteners = NewChapter(*_factory, "Fasteners", false);
  _screws = NewChapter(*_factory, "Screws", true);
  _selection = NewChapter(*_factory, "Selection", true);
  ASSERT_TRUE(_fasteners && _screws && _selection);
  // Links between features find their document by its file.
  ASSERT_NO_FATAL_FAILURE(SaveAs("parts.catalog"));
  ASSERT_NO_FATAL_FAILURE(AddSubChapter(*_fasteners, *_screws));
  // The second part is left empty, and the rows of Screws follow below, once the keywords they
  // fill exist.
  for (QAXICatalogChapter* chapter : {_screws.get(), _selection.get()})
    ASSERT_NO_FATAL_FAILURE(Fill(*chapter, {kScrewKeywords, {}}));
  AddScrew(*_screws, "M3", 3, "Steel", 0.003);
  AddScrew(*_screws, "M4", 4, "Brass", 0.004);
  AddScrew(*_screws, "M5", 5, "Steel", 0.005);
}

void PersistentQueriesTest::TearDown() {
  // A time set by one test must not reach the next.
  QAXTime::ResetTestClock();
  CatalogTest::TearDown();
}

void PersistentQueriesTest::DropDocument() {
  _fasteners.reset();
  _screws.reset();
  _selection.reset();
  CatalogTest::DropDocument();
}

Ref<QAXICatalogChapter> PersistentQueriesTest::NewChapter(QAXICatalogChapterFactory& iFactory,
                                                          const char* iName, bool iEnd) {
  // The base method is named in full, as this one hides it and would otherwise call itself.
  Ref<QAXICatalogChapter> chapter = CatalogTest::NewChapter(iFactory, iName, iEnd);
  StoreEndFlag(chapter.get(), iEnd);
  return chapter;
}

void PersistentQueriesTest::AddScrew(QAXICatalogChapter& iChapter, const char* iName, int iSize,
                                     const char* iMaterial, double iDiameter) {
  AddRow(iChapter, kScrewKeywords, {iName, {iSize, iMaterial, iDiameter}});
}

// Uses EXPECT because gtest's ASSERT needs a function returning void; callers check the handle
// instead. With a null iQuery no text is set.
Ref<QAXICatalogPersistentQuery> PersistentQueriesTest::NewQuery(const char* iQuery,
                                                                QAXICatalogChapter* iPointed) {
  QAXICatalogPersistentQuery* query = nullptr;
  EXPECT_EQ(_selection->AddPersistentQuery("Big", query), S_OK);
  Ref<QAXICatalogPersistentQuery> held(query);
  if (!held)
    return nullptr;
  EXPECT_EQ(held->SetPointedChapter(iPointed ? iPointed : _fasteners.get()), S_OK);
  if (iQuery) {
    EXPECT_EQ(held->SetQuery(iQuery), S_OK) << iQuery;
  }
  return held;
}

Ref<QAXICatalogPersistentQuery> PersistentQueriesTest::FirstQuery(QAXICatalogChapter& iChapter) {
  QAXListValQAXICatalogPersistentQuery_var* queries = nullptr;
  iChapter.ListPersistentQueries(queries);
  std::unique_ptr<QAXListValQAXICatalogPersistentQuery_var> owned(queries);
  QAXICatalogPersistentQuery* query = queries && queries->Size() ? (*queries)[1] : nullptr;
  // The list owns its elements and is deleted on return, so the query needs a reference of its
  // own. Without queries the result is an empty handle.
  if (query)
    query->AddRef();
  return Ref<QAXICatalogPersistentQuery>(query);
}

void PersistentQueriesTest::SaveAndReopen() {
  ASSERT_NO_FATAL_FAILURE(CatalogTest::SaveAndReopen());
  // Pairs each name with the address of its member, so the loop replaces the handles themselves.
  for (auto [name, chapter] :
       {std::pair{"Fasteners", &_fasteners}, {"Screws", &_screws}, {"Selection", &_selection}}) {
    QAXICatalogChapter* found = nullptr;
    ASSERT_EQ(_factory->FindChapter(name, found), S_OK) << name;
    chapter->reset(found);
  }
}

Names PersistentQueriesTest::StoredNames(QAXICatalogPersistentQuery& iQuery) {
  QAXListValQAXICatalogDescription_var* stored = nullptr;
  // Keeps a failed call apart from an empty result list.
  if (FAILED(iQuery.GetResultDescriptions(stored)))
    return {"<none>"};
  List owned(stored);
  return NamesOf(stored);
}

Ref<QAXBaseUnknown> PersistentQueriesTest::PointedBy(QAXICatalogDescription& iDescription) {
  QAXBaseUnknown* pointed = nullptr;
  iDescription.GetObject(pointed);
  return Ref<QAXBaseUnknown>(pointed);
}

} // namespace kelvory::test::pq
