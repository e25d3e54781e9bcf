// Running a persistent query: with and without storing, the stored results, their stamps and
// their reuse, and a run after saving and reopening the catalog.
#include "PersistentQueriesFixture.h"

namespace kelvory::test::pq {
namespace {

// Runs persistent queries and checks what a run answers, what it stores in the owning chapter and
// what becomes of results stored earlier. Run returns the names of the answer, while Stored,
// StoredNames and the description count of _selection show the stored side, so the two can be
// compared. Stored hands out the description objects themselves, which lets a test tell a reused
// description from a new one of the same name. Tests that expect a certain stamp set the test
// clock before the run. The text here selects M4 and M5 and leaves M3 out.
const char kBig[] = "(x.\"Size\">=4)";

class PersistentQueryRunTest : public PersistentQueriesTest {
protected:
  // A run that finds nothing to store, or cannot run at all, is expected with E_FAIL; its names
  // are then empty.
  Names Run(QAXICatalogPersistentQuery& iQuery, int iStore, HRESULT iExpected = S_OK) {
    QAXListValQAXICatalogDescription_var* results = nullptr;
    EXPECT_EQ(iQuery.RunQuery(iStore, results), iExpected) << "store " << iStore;
    List owned(results);
    return NamesOf(results);
  }
  // The stored results, each with one reference, in the owning chapter's order.
  std::vector<Ref<QAXICatalogDescription>> Stored(QAXICatalogPersistentQuery& iQuery) {
    std::vector<Ref<QAXICatalogDescription>> stored;
    QAXListValQAXICatalogDescription_var* list = nullptr;
    iQuery.GetResultDescriptions(list);
    List owned(list);
    // The list counts from 1 to Size() inclusive. A null list ends the loop at once and gives an
    // empty vector.
    for (int i = 1; list && i <= list->Size(); ++i) {
      QAXICatalogDescription* description = (*list)[i];
      // The list is freed on return and Ref takes a reference over without adding one, so each
      // description needs one of its own here.
      description->AddRef();
      stored.emplace_back(description);
    }
    return stored;
  }
};

TEST_F(PersistentQueryRunTest, AStoredRunKeepsItsResultsAndTheTimeOfTheRun) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery(kBig);
  ASSERT_TRUE(query);
  QAXTime stamp;
  EXPECT_EQ(query->GetLocalStamp(stamp), E_FAIL);
  EXPECT_TRUE(stamp == QAXTime());

  // The stamp is taken from this clock during the run, so it has to be set first.
  QAXTime::SetTestClock(Time(2026, 3, 14, 15, 9, 26).ConvertToTimeT());
  EXPECT_EQ(Run(*query, 1), (Names{"M4", "M5"}));

  std::vector<Ref<QAXICatalogDescription>> stored = Stored(*query);
  ASSERT_EQ(stored.size(), 2u);
  const char* results[] = {"M4", "M5"};
  for (size_t i = 0; i < stored.size(); ++i) {
    Ref<QAXICatalogDescription> result = DescriptionNamed(*_screws, results[i]);
    // A stored result is a description of its own in _selection that points to the one found in
    // _screws, so the pointed object is compared and not the stored one.
    Ref<QAXBaseUnknown> pointed = PointedBy(*stored[i]);
    EXPECT_TRUE(SameObject(pointed.get(), result.get())) << results[i];
    EXPECT_EQ(NameOf(stored[i].get()), results[i]);
    // The stored result took its result's values over.
    int size = 0;
    EXPECT_EQ(stored[i]->GetInteger("Size", size), S_OK);
    EXPECT_EQ(size, i == 0 ? 4 : 5);
  }
  EXPECT_EQ(DescriptionCount(*_selection), 2);
  EXPECT_EQ(query->GetLocalStamp(stamp), S_OK);
  EXPECT_TRUE(stamp == Time(2026, 3, 14, 15, 9, 26));
}

TEST_F(PersistentQueryRunTest, OnlyStoreOneStores) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery(kBig);
  ASSERT_TRUE(query);
  // 2 and -1 show that exactly 1 stores, not just any value other than zero. The query is the same
  // throughout, so anything stored by an earlier value would show up in the later rounds.
  for (int store : {0, 2, -1}) {
    EXPECT_EQ(Run(*query, store), (Names{"M4", "M5"})) << store;
    EXPECT_EQ(StoredNames(*query), Names{}) << store;
    EXPECT_EQ(DescriptionCount(*_selection), 0) << store;
    QAXTime stamp;
    EXPECT_EQ(query->GetLocalStamp(stamp), E_FAIL) << store;
  }
}

TEST_F(PersistentQueryRunTest, StoringAgainReusesTheDescriptionsFoundAgain) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery(kBig);
  ASSERT_TRUE(query);
  Run(*query, 1);
  // Holding these references keeps the first descriptions alive, so a new object cannot turn up at
  // an old address and pass for the same one.
  std::vector<Ref<QAXICatalogDescription>> first = Stored(*query);
  ASSERT_EQ(first.size(), 2u);

  Run(*query, 1);
  std::vector<Ref<QAXICatalogDescription>> second = Stored(*query);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_TRUE(SameObject(first[0].get(), second[0].get()));
  EXPECT_TRUE(SameObject(first[1].get(), second[1].get()));
  // Still 2 and not 4: the second run added nothing beside the descriptions it found again.
  EXPECT_EQ(DescriptionCount(*_selection), 2);

  // M4 is no longer selected: its stored description goes, M5's stays.
  ASSERT_EQ(query->SetQuery("(x.\"Size\">=5)"), S_OK);
  EXPECT_EQ(Run(*query, 1), Names{"M5"});
  std::vector<Ref<QAXICatalogDescription>> third = Stored(*query);
  ASSERT_EQ(third.size(), 1u);
  // M5 was the second of two results and is now the only one, hence index 0 against index 1.
  EXPECT_TRUE(SameObject(third[0].get(), first[1].get()));
  EXPECT_EQ(DescriptionCount(*_selection), 1);
}

// Kept: a stored run replaces the stored results, and E_FAIL tells that nothing was stored.
TEST_F(PersistentQueryRunTest, AnEmptyStoredRunRemovesEveryStoredResultAndFails) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery(kBig);
  ASSERT_TRUE(query);
  Run(*query, 1);
  ASSERT_EQ(StoredNames(*query), (Names{"M4", "M5"}));
  // No screw is larger than 100, so the next run selects nothing.
  ASSERT_EQ(query->SetQuery("(x.\"Size\">100)"), S_OK);
  EXPECT_EQ(Run(*query, 1, E_FAIL), Names{});
  EXPECT_EQ(StoredNames(*query), Names{});
  // The descriptions themselves leave the chapter, not only the query's list of them.
  EXPECT_EQ(DescriptionCount(*_selection), 0);
}

TEST_F(PersistentQueryRunTest, OtherDescriptionsOfTheOwningChapterStay) {
  // Own is there before any run and is no stored result, so clearing those must pass it by.
  Ref<QAXICatalogDescription> own = AddDescription(*_selection, "Own");
  ASSERT_TRUE(own);
  Ref<QAXICatalogPersistentQuery> query = NewQuery(kBig);
  ASSERT_TRUE(query);
  Run(*query, 1);
  ASSERT_EQ(query->SetQuery("(x.\"Size\">100)"), S_OK);
  Run(*query, 1, E_FAIL);
  EXPECT_TRUE(DescriptionNamed(*_selection, "Own"));
  // The chapter held 3 after the first run, Own and two stored results; only Own is left.
  EXPECT_EQ(DescriptionCount(*_selection), 1);
}

// Two stored queries of one chapter finding the same descriptions each keep their own stored
// results, whichever runs again; the second one's names are made unique in the chapter.
TEST_F(PersistentQueryRunTest, OverlappingQueriesKeepTheirOwnStoredResults) {
  Ref<QAXICatalogPersistentQuery> big = NewQuery(kBig);
  Ref<QAXICatalogPersistentQuery> all = NewQuery("(x.\"Size\">=3)");
  ASSERT_TRUE(big && all);
  Run(*big, 1);
  ASSERT_EQ(StoredNames(*big), (Names{"M4", "M5"}));
  // Going all, big, all makes each query run while the other's results are already in the chapter.
  for (QAXICatalogPersistentQuery* run : {all.get(), big.get(), all.get()}) {
    Run(*run, 1);
    EXPECT_EQ(StoredNames(*big), (Names{"M4", "M5"}));
    // M3 is free and keeps its name, but M4 and M5 are taken by the results of big. Running again
    // keeps these names and does not count on to M4.2.
    EXPECT_EQ(StoredNames(*all), (Names{"M3", "M4.1", "M5.1"}));
    // Two results of big and three of all. The sum would grow if a run made new descriptions or
    // shrink if it took the other query's.
    EXPECT_EQ(DescriptionCount(*_selection), 5);
  }
}

TEST_F(PersistentQueryRunTest, AQueryWithoutTextDoesNotRun) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery(nullptr);
  ASSERT_TRUE(query);
  // Filled beforehand, so that the failing GetQuery must be seen to empty it.
  QAXUnicodeString text("unchanged");
  EXPECT_EQ(query->GetQuery(text), E_FAIL);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(Run(*query, 1, E_FAIL), Names{});
  EXPECT_EQ(query->SetQuery(""), E_FAIL);
}

TEST_F(PersistentQueryRunTest, AnEmptyTextKeepsTheStoredExpression) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery(kBig);
  ASSERT_TRUE(query);
  EXPECT_EQ(query->SetQuery(""), E_FAIL);
  QAXUnicodeString text;
  EXPECT_EQ(query->GetQuery(text), S_OK);
  EXPECT_EQ(text.ToUTF8(), kBig);
  EXPECT_EQ(Run(*query, 0), (Names{"M4", "M5"}));
}

TEST_F(PersistentQueryRunTest, TheStoredRunSurvivesSaveAndReopenAndRunsAgainTheSame) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery(kBig);
  ASSERT_TRUE(query);
  QAXTime::SetTestClock(Time(2025, 12, 1, 8, 30, 0).ConvertToTimeT());
  Run(*query, 1);
  // Lets go of the query of the old document; after the reopening it is looked up again from the
  // chapter.
  query.reset();

  SaveAndReopen();
  query = FirstQuery(*_selection);
  ASSERT_TRUE(query);
  QAXUnicodeString text;
  EXPECT_EQ(query->GetQuery(text), S_OK);
  EXPECT_EQ(text.ToUTF8(), kBig);
  QAXTime stamp;
  EXPECT_EQ(query->GetLocalStamp(stamp), S_OK);
  EXPECT_TRUE(stamp == Time(2025, 12, 1, 8, 30, 0));
  // Read from the reopened catalog, so the comparison below shows that a run reuses descriptions
  // loaded from the file.
  std::vector<Ref<QAXICatalogDescription>> before = Stored(*query);
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(StoredNames(*query), (Names{"M4", "M5"}));
  Ref<QAXICatalogChapter> pointed;
  {
    QAXICatalogChapter* chapter = nullptr;
    EXPECT_EQ(query->GetPointedChapter(chapter, 0), S_OK);
    pointed.reset(chapter);
  }
  EXPECT_TRUE(SameObject(pointed.get(), _fasteners.get()));

  EXPECT_EQ(Run(*query, 1), (Names{"M4", "M5"}));
  std::vector<Ref<QAXICatalogDescription>> after = Stored(*query);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_TRUE(SameObject(before[0].get(), after[0].get()));
  EXPECT_TRUE(SameObject(before[1].get(), after[1].get()));
  EXPECT_EQ(DescriptionCount(*_selection), 2);
}

TEST_F(PersistentQueryRunTest, AListGivenToTheRunIsReplacedByTheResults) {
  Ref<QAXICatalogPersistentQuery> query = NewQuery(kBig);
  ASSERT_TRUE(query);
  auto* results = new QAXListValQAXICatalogDescription_var;
  // M3 does not match the query, so its absence afterwards proves that the given list was replaced
  // and not added to.
  results->Append(QAXICatalogDescription_var(DescriptionNamed(*_screws, "M3").get()));
  EXPECT_EQ(query->RunQuery(0, results), S_OK);
  // Taken over only after the run, because the call may put another list in results.
  List owned(results);
  EXPECT_EQ(NamesOf(results), (Names{"M4", "M5"}));

  // Without a chapter to search the next run fails.
  ASSERT_EQ(query->SetPointedChapter(nullptr), S_OK);
  EXPECT_EQ(query->RunQuery(0, results), E_FAIL);
  // The failing run took the list back and left results null. Letting owned free it again would
  // free it twice.
  owned.release();
  EXPECT_EQ(results, nullptr);
}

} // namespace
} // namespace kelvory::test::pq
