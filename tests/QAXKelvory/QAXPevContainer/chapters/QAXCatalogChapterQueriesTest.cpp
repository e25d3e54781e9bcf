// A chapter's persistent queries: adding one (a start-up instance answering the query
// interface), listing them, removing one with its stored results (mode 1) or keeping the results
// valid without it (other modes).
#include "ChapterContentsFixture.h"

namespace kelvory::test::chaptercontents {
namespace {

class QAXCatalogChapterQueriesTest : public ChapterContentsTest {
protected:
  void SetUp() override {
    ChapterContentsTest::SetUp();
    _queries = std::make_unique<StandInQueries>();
  }
  void TearDown() override {
    _queries.reset();
    ChapterContentsTest::TearDown();
  }

  // MakeStoredQuery hands back the query's feature, while RemovePersistentQuery takes the query
  // interface, so the removal tests convert through here.
  Ref<QAXICatalogPersistentQuery> Query(QAXBaseUnknown* iFeature) {
    return Ask<QAXICatalogPersistentQuery>(iFeature, *_queryIID);
  }

  // Empty while a test runs on the library's own query; TearDown's reset then has nothing to do.
  std::unique_ptr<StandInQueries> _queries;
};

TEST_F(QAXCatalogChapterQueriesTest, AnAddedQueryIsListed) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Pipes");
  QAXICatalogPersistentQuery* query = nullptr;
  ASSERT_EQ(chapter->AddPersistentQuery(QAXUnicodeString("Short pipes"), query), S_OK);
  Ref<QAXICatalogPersistentQuery> made(query);
  ASSERT_TRUE(made);
  std::vector<Ref<QAXISpecObject>> kept = FeaturesOf(chapter.get(), "PersistentQueryRUV7");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(SameObject(kept[0].get(), made.get()));

  // A feature that is no query is listed as a null handle.
  Ref<QAXISpecObject> stranger = Make("QAXCatalogValue", "Stranger");
  // Setting a list attribute appends, so the stranger becomes entry 2 behind the query made above.
  SetFeature(chapter.get(), "PersistentQueryRUV7", stranger.get());
  // Starting from null makes the first call allocate the list, which the caller then owns.
  QAXListValQAXICatalogPersistentQuery_var* list = nullptr;
  ASSERT_EQ(chapter->ListPersistentQueries(list), S_OK);
  std::unique_ptr<QAXListValQAXICatalogPersistentQuery_var> owned(list);
  ASSERT_EQ(list->Size(), 2);
  EXPECT_TRUE(SameObject((*list)[1], made.get()));
  EXPECT_TRUE((*list)[2] == NULL_var);
  // A given list is emptied first.
  ASSERT_EQ(chapter->ListPersistentQueries(list), S_OK);
  // Still 2, not 4: the second call refilled the same list object, which owned goes on holding.
  EXPECT_EQ(list->Size(), 2);

  // The pointer starts non-null, so the nullptr checked below shows that the failing call clears
  // it. The reference itself stays with made.
  query = made.get();
  EXPECT_EQ(chapter->AddPersistentQuery(QAXUnicodeString(""), query), E_FAIL);
  EXPECT_EQ(query, nullptr);
}

TEST_F(QAXCatalogChapterQueriesTest, TheLibrarysQueryKeepsTheNameGivenAsItsAlias) {
  _queries.reset();
  Ref<QAXICatalogChapter> chapter = MakeChapter("Pipes");
  QAXICatalogPersistentQuery* query = nullptr;
  ASSERT_EQ(chapter->AddPersistentQuery(QAXUnicodeString("Short pipes"), query), S_OK);
  Ref<QAXICatalogPersistentQuery> held(query);
  ASSERT_TRUE(query);
  EXPECT_EQ(FeaturesOf(chapter.get(), "PersistentQueryRUV7").size(), 1u);
  Ref<QAXIAlias> alias = Ask<QAXIAlias>(query, IID_QAXIAlias);
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetAlias().ToUTF8(), "Short pipes");
}

TEST_F(QAXCatalogChapterQueriesTest, ModeOneRemovesTheStoredResultsWithTheQuery) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Valves");
  Ref<QAXICatalogDescription> own = AddDescription(*chapter, "Own");
  Ref<QAXISpecObject> query = MakeStoredQuery(*chapter, 3);
  Ref<QAXISpecObject> other = MakeStoredQuery(*chapter, 1);
  ASSERT_TRUE(query && other);
  // 5 is one own description, three results of query and one of other, in that order.
  ASSERT_EQ(Count(*chapter), 5);
  const std::vector<std::string> before = Listed(chapter.get());

  EXPECT_EQ(chapter->RemovePersistentQuery(Query(query.get()).get(), 1), S_OK);
  EXPECT_EQ(Count(*chapter), 2);
  // Entries 1 to 3 were the removed query's results; the own description (0) and the other query's
  // result (4) keep their order.
  EXPECT_EQ(Listed(chapter.get()), (std::vector<std::string>{before[0], before[4]}));
  std::vector<Ref<QAXISpecObject>> left = FeaturesOf(chapter.get(), "PersistentQueryRUV7");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(SameObject(left[0].get(), other.get()));
  EXPECT_EQ(chapter->RemovePersistentQuery(nullptr, 1), E_FAIL);
}

TEST_F(QAXCatalogChapterQueriesTest, OtherModesKeepTheResultsValid) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Taps");
  Ref<QAXISpecObject> query = MakeStoredQuery(*chapter, 2);
  // Fetched before the removal, while the query still leads to its prototype.
  Ref<QAXISpecObject> prototype = SingleFeature(query.get(), "DefaultValues");
  const std::vector<std::string> before = Listed(chapter.get());

  EXPECT_EQ(chapter->RemovePersistentQuery(Query(query.get()).get(), 0), S_OK);
  EXPECT_TRUE(FeaturesOf(chapter.get(), "PersistentQueryRUV7").empty());
  EXPECT_EQ(Count(*chapter), 2);
  EXPECT_EQ(Listed(chapter.get()), before);
  // The results' prototype now belongs to the chapter.
  std::vector<Ref<QAXISpecObject>> prototypes = FeaturesOf(chapter.get(), "ListDefaultValues");
  ASSERT_EQ(prototypes.size(), 1u);
  EXPECT_TRUE(SameObject(prototypes[0].get(), prototype.get()));
  for (const Ref<QAXISpecObject>& result : FeaturesOf(chapter.get(), "Descriptions"))
    EXPECT_TRUE(SameObject(ReferenceOf(result.get()).get(), prototype.get()));
}

TEST_F(QAXCatalogChapterQueriesTest, AQueryWithoutResultsIsRemovedAlone) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Elbows");
  Ref<QAXICatalogDescription> own = AddDescription(*chapter);
  // Mode 1 with no results to take: the chapter's own description must not be counted among them.
  Ref<QAXISpecObject> query = MakeStoredQuery(*chapter, 0);
  EXPECT_EQ(chapter->RemovePersistentQuery(Query(query.get()).get(), 1), S_OK);
  EXPECT_TRUE(FeaturesOf(chapter.get(), "PersistentQueryRUV7").empty());
  EXPECT_EQ(Count(*chapter), 1);
}

} // namespace
} // namespace kelvory::test::chaptercontents
