// A stored query kept in step with the chapter it searches.
#include <memory>

#include "IntegrationFixture.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXIExternalLink.h"
#include "QAXListValQAXICatalogDescription_var.h"

namespace kelvory::test::integration {
namespace {

// Each test starts with a query owned by _selection that points to _screws and asks for Size of at
// least 4, but has not run yet.
class QuerySynchronizeTest : public IntegrationTest {
protected:
  void SetUp() override {
    IntegrationTest::SetUp();
    QAXICatalogPersistentQuery* made = nullptr;
    ASSERT_EQ(_selection->AddPersistentQuery("Big", made), S_OK);
    // The Ref takes over the reference handed out by AddPersistentQuery, so no extra Release is
    // needed.
    _query.reset(made);
    ASSERT_EQ(_query->SetPointedChapter(_screws.get()), S_OK);
    ASSERT_EQ(_query->SetQuery("(x.\"Size\">=4)"), S_OK);
  }
  void TearDown() override {
    // The query is let go before the base fixture takes down what it set up.
    _query.reset();
    IntegrationTest::TearDown();
  }
  std::pair<int, HRESULT> InStep() {
    // Starting at -1 shows up a call that leaves the answer unset, since the tests expect 0 or 1.
    int synchronized = -1;
    HRESULT hr = SyncOf(_query.get())->IsSynchronized(synchronized);
    return {synchronized, hr};
  }
  // The caller owns the returned list. A result of -1 means no list came back, which an empty list
  // would report as 0.
  int StoredCount() {
    QAXListValQAXICatalogDescription_var* stored = nullptr;
    _query->GetResultDescriptions(stored);
    std::unique_ptr<QAXListValQAXICatalogDescription_var> owned(stored);
    return stored ? stored->Size() : -1;
  }

  Ref<QAXICatalogPersistentQuery> _query;
};

TEST_F(QuerySynchronizeTest, SynchronisingStoresAFreshRunAndStampsTheSearchedChapter) {
  QAXTime::SetTestClock(At(10));
  // A new query text alone puts the query out of step, and that answer is still a success: 0 with
  // S_OK.
  ASSERT_EQ(_query->SetQuery("(x.\"Size\">=3)"), S_OK);
  EXPECT_EQ(InStep(), std::make_pair(0, S_OK));

  QAXTime::SetTestClock(At(20));
  Ref<QAXISynchronize> sync = SyncOf(_query.get());
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->Synchronize(), S_OK);
  EXPECT_EQ(StoredCount(), 2);
  QAXTime local;
  EXPECT_EQ(sync->GetLocalStamp(local), S_OK);
  // The stamp is compared with the searched chapter's modification time, not with the clock
  // reading of 20 at the synchronisation.
  EXPECT_TRUE(local == Modified(_screws.get()));
  EXPECT_EQ(InStep(), std::make_pair(1, S_OK));

  // The clock moves on so that the edit of M3 is later than the stamp just stored.
  QAXTime::SetTestClock(At(30));
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  ASSERT_EQ(m3->SetInteger("Size", 33), S_OK);
  EXPECT_EQ(InStep(), std::make_pair(0, S_OK));
}

TEST_F(QuerySynchronizeTest, AQueryThatCannotRunKeepsItsResultsAndStamp) {
  // This first run stores one result and a stamp, the state that the failed run below must leave
  // alone.
  ASSERT_EQ(SyncOf(_query.get())->Synchronize(), S_OK);
  QAXTime before;
  ASSERT_EQ(_query->GetLocalStamp(before), S_OK);
  ASSERT_EQ(_query->SetPointedChapter(nullptr), S_OK);
  EXPECT_EQ(SyncOf(_query.get())->Synchronize(), E_FAIL);
  EXPECT_EQ(StoredCount(), 1);
  QAXTime after;
  EXPECT_EQ(_query->GetLocalStamp(after), S_OK);
  EXPECT_TRUE(after == before);
}

// Changed from the first design, where a stored query always answered E_FAIL and two failed
// reads counted as in step: it answers as a description does.
TEST_F(QuerySynchronizeTest, ASearchedChapterThatIsGoneIsNotInStep) {
  ASSERT_EQ(SyncOf(_query.get())->Synchronize(), S_OK);
  Ref<QAXIExternalLink> link = Ask<QAXIExternalLink>(_query.get(), IID_QAXIExternalLink);
  ASSERT_TRUE(link);
  _SEQUENCE_octet before;
  ASSERT_EQ(link->GetLinkName(before), S_OK);

  // RemoveChapter takes the pointer by reference, so the Ref gives it up to a plain variable and
  // the reference is released by hand afterwards.
  QAXICatalogChapter* screws = _screws.release();
  QAXUnicodeString message;
  ASSERT_EQ(_factory->RemoveChapter(screws, message, 0), S_OK);
  screws->Release();

  std::pair<int, HRESULT> step = InStep();
  // Unlike a query that is merely out of date, which answers 0 with S_OK, this one answers 0 with
  // a failure code.
  EXPECT_EQ(step.first, 0);
  EXPECT_TRUE(FAILED(step.second));
  QAXBaseUnknown* pointed = nullptr;
  EXPECT_EQ(link->GetPointedElement(pointed, 0), E_FAIL);
  EXPECT_EQ(pointed, nullptr);
  _SEQUENCE_octet after;
  EXPECT_EQ(link->GetLinkName(after), S_OK);
  EXPECT_EQ(after.length(), before.length());
}

} // namespace
} // namespace kelvory::test::integration
