// What the catalog's views hear when a stored query or a description is brought in step: a
// modification of the objects concerned and a redraw of the chapters that show them.
#include <algorithm>

#include "IntegrationFixture.h"
#include "QAXIBreak.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXModelEventLog.h"
#include "QAXRedrawEventLog.h"

namespace kelvory::test::integration {
namespace {

// Both event logs are static and outlive a test, so they are emptied on each side of it. The
// clearing after the base SetUp also drops the events of building the fixture.
class SynchronizeEventsTest : public IntegrationTest {
protected:
  void SetUp() override {
    IntegrationTest::SetUp();
    Clear();
  }
  void TearDown() override {
    Clear();
    IntegrationTest::TearDown();
  }
  static void Clear() {
    QAXModelEventLog::Clear();
    QAXRedrawEventLog::Clear();
  }
  // The modifications heard about iObject, by any dispatcher.
  static int ModifiedCount(QAXBaseUnknown* iObject) {
    const auto& entries = QAXModelEventLog::GetEntries();
    return (int)std::count_if(entries.begin(), entries.end(), [&](const auto& e) {
      return e.notification == "QAXModify" && SameObject(e.object, iObject);
    });
  }
  // The redraw log is asked by implementation pointer, because an interface pointer to the same
  // object may have another address.
  static int Redraws(int iSlot, QAXBaseUnknown* iObject) {
    return QAXRedrawEventLog::Count(iSlot, iObject->GetImpl());
  }
};

TEST_F(SynchronizeEventsTest, ASynchronisedStoredQueryRedrawsItsOwningChapter) {
  QAXICatalogPersistentQuery* made = nullptr;
  ASSERT_EQ(_selection->AddPersistentQuery("Big", made), S_OK);
  Ref<QAXICatalogPersistentQuery> query(made);
  ASSERT_EQ(query->SetPointedChapter(_screws.get()), S_OK);
  ASSERT_EQ(query->SetQuery("(x.\"Size\">=4)"), S_OK);
  // What storing a run over stored results redraws by itself; the synchronisation, which also
  // replaces them, redraws the owner once more.
  for (int run = 0; run < 2; ++run) {
    // The first turn stores results where there were none and the second replaces them, as the
    // synchronisation will. Clearing at the start of each turn leaves just the second run's events
    // to count.
    Clear();
    QAXListValQAXICatalogDescription_var* results = nullptr;
    ASSERT_EQ(query->RunQuery(1, results), S_OK);
    delete results;
  }
  // These counts are the baseline: if a replacing run redraws the owner twice, the synchronisation
  // must redraw it three times.
  const int byTheRun = Redraws(QAXRedrawEventLog::Redraw, _selection.get());
  const int modifiedByTheRun = ModifiedCount(_selection.get());
  Clear();

  ASSERT_EQ(SyncOf(query.get())->Synchronize(), S_OK);
  EXPECT_EQ(ModifiedCount(_selection.get()), modifiedByTheRun + 1);
  EXPECT_EQ(Redraws(QAXRedrawEventLog::Redraw, _selection.get()), byTheRun + 1);
  // The searched chapter is read but not changed, so it gets no redraw.
  EXPECT_EQ(Redraws(QAXRedrawEventLog::Redraw, _screws.get()), 0);
}

TEST_F(SynchronizeEventsTest, AStoredQueryThatCannotRunTellsNobody) {
  QAXICatalogPersistentQuery* made = nullptr;
  ASSERT_EQ(_selection->AddPersistentQuery("Nothing", made), S_OK);
  Ref<QAXICatalogPersistentQuery> query(made);
  // The query has neither a chapter nor a text, so it cannot run. Clearing here keeps the events
  // of its creation out of the count.
  Clear();
  EXPECT_EQ(SyncOf(query.get())->Synchronize(), E_FAIL);
  EXPECT_EQ(QAXRedrawEventLog::Count(), 0);
}

TEST_F(SynchronizeEventsTest, ASynchronisedSubChapterDescriptionRedrawsTheWholeSubChapter) {
  Ref<QAXICatalogChapter> folder = NewChapter("Folder");
  // The description lies in Folder and leads to _screws, so two chapters are concerned: the one
  // that holds it and the one it points to.
  Ref<QAXICatalogDescription> sub = AddDescription(*folder, "Screws", _screws.get());
  ASSERT_TRUE(sub);
  Clear();

  ASSERT_EQ(SyncOf(sub.get())->Synchronize(), S_OK);
  // Modifications are checked as at least one, which leaves room for several dispatchers to report
  // the same change. The hierarchy redraw below must come exactly once, and for the sub-chapter
  // rather than its holder.
  EXPECT_GE(ModifiedCount(_screws.get()), 1);
  EXPECT_GE(ModifiedCount(folder.get()), 1);
  EXPECT_EQ(Redraws(QAXRedrawEventLog::RedrawHierarchy, _screws.get()), 1);
  EXPECT_EQ(Redraws(QAXRedrawEventLog::RedrawHierarchy, folder.get()), 0);
}

TEST_F(SynchronizeEventsTest, BreakingADescriptionTellsItsChapter) {
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  ASSERT_TRUE(m3);
  Clear();
  Ref<QAXIBreak> cut = Ask<QAXIBreak>(m3.get(), IID_QAXIBreak);
  ASSERT_TRUE(cut);
  cut->Break();
  EXPECT_GE(ModifiedCount(_screws.get()), 1);
  // This rules out hierarchy redraws alone; a plain redraw of the chapter would not fail the test.
  EXPECT_EQ(QAXRedrawEventLog::Count(QAXRedrawEventLog::RedrawHierarchy), 0);
}

} // namespace
} // namespace kelvory::test::integration
