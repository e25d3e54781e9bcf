/*
 * Checks Move and CanMove of the reorder interfaces. A test takes the children from navigation,
 * passes that same list to Move and then compares the shown list, the stored list and the logged
 * events. Since a change of the stored list logs events by itself, ChangeCost first measures that
 * share and clears the logs, so it has to run after the chapter is built and before the Move that
 * is counted.
 */
#include "NavigationFixture.h"

namespace kelvory::test::navigation {
namespace {

using Names = std::vector<std::string>;

TEST_F(NavigationTest, MoveRearrangesStoredAndShownDescriptions) {
  struct Row {
    // A move takes the element out and puts it in at the target, so 1->3 turns A, B, C, D into B,
    // C, A, D; an exchange would give C, B, A, D.
    int from, to;
    HRESULT result;
    Names order; // stored and shown
    // Either 0 or 1, used below as a factor: 0 for a refused move or one onto its own place.
    int events;
  } rows[] = {
      {2, 2, S_OK, {"A", "B", "C", "D"}, 0},   {1, 3, S_OK, {"B", "C", "A", "D"}, 1},
      {4, 2, S_OK, {"A", "D", "B", "C"}, 1},   {1, 4, S_OK, {"B", "C", "D", "A"}, 1},
      {5, 1, E_FAIL, {"A", "B", "C", "D"}, 0}, {1, 0, E_FAIL, {"A", "B", "C", "D"}, 0},
  };
  StandInNodes nodes;
  for (const Row& row : rows) {
    const std::string what = std::to_string(row.from) + "->" + std::to_string(row.to);
    // The move is part of the name, so each row works on a chapter of its own that starts as A, B,
    // C, D.
    Ref<QAXICatalogChapter> chapter = ChapterWith({"A", "B", "C", "D"}, "Move" + what);
    ASSERT_TRUE(chapter);
    Children children = DescriptionChildren(chapter.get());
    Ref<QAXINavigateObjectMove> reorder = DescriptionReorder(chapter.get());
    ASSERT_TRUE(children && reorder) << what;
    // Needs at least two stored elements, which it moves there and back, so the order is A, B, C,
    // D again when Move starts.
    const auto [events, redraws] = ChangeCost(chapter.get(), "Descriptions");
    EXPECT_EQ(reorder->Move(row.from, row.to, *children), row.result) << what;
    EXPECT_EQ(Stored(chapter.get(), "Descriptions"), row.order) << what;
    EXPECT_EQ(Labels(*children), row.order) << what;
    // Beside what the model change itself sends, one event and one redraw per move.
    const int changes = row.events;
    // If the stored change alone logs 2 events, a real move must show 3, while 2->2 and the
    // refused rows must show 0.
    EXPECT_EQ(ModifyEventsAbout(chapter.get()), changes * (events + 1)) << what;
    EXPECT_EQ(RedrawsOf(chapter.get()), changes * (redraws + 1)) << what;
  }
}

// The shown positions name children, and the features they stand for are moved, wherever the
// stored list holds descriptions of sub-chapters between them.
TEST_F(NavigationTest, MoveSkipsSubChapterDescriptionsHiddenFromTheChildren) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  ASSERT_TRUE(chapter);
  AddDescription(*chapter, "Sub", true);
  AddDescription(*chapter, "A");
  AddDescription(*chapter, "B");
  Children children = DescriptionChildren(chapter.get());
  Ref<QAXINavigateObjectMove> reorder = DescriptionReorder(chapter.get());
  ASSERT_TRUE(children && reorder);
  ASSERT_EQ(Labels(*children), (Names{"A", "B"}));
  // Shown positions 1 and 2 are stored positions 2 and 3. Using 1 and 2 directly on the stored
  // list would give A, Sub, B instead.
  EXPECT_EQ(reorder->Move(1, 2, *children), S_OK);
  EXPECT_EQ(Stored(chapter.get(), "Descriptions"), (Names{"Sub", "B", "A"}));
  EXPECT_EQ(Labels(*children), (Names{"B", "A"}));
  // Position 3 is a stored position but no child: refused.
  EXPECT_EQ(reorder->Move(3, 1, *children), E_FAIL);
  EXPECT_EQ(Stored(chapter.get(), "Descriptions"), (Names{"Sub", "B", "A"}));
}

TEST_F(NavigationTest, MoveRefusesChildrenThatAreNotStored) {
  // Empty handles (no navigation node) cannot be found in the stored list.
  Ref<QAXICatalogChapter> chapter = ChapterWith({"A", "B"});
  ASSERT_TRUE(chapter);
  Children children = DescriptionChildren(chapter.get());
  Ref<QAXINavigateObjectMove> reorder = DescriptionReorder(chapter.get());
  ASSERT_TRUE(children && reorder);
  // Called only for its side effect: the logs are empty afterwards and the order is A, B again, so
  // the zero counts below speak for Move alone.
  ChangeCost(chapter.get(), "Descriptions");
  EXPECT_EQ(reorder->Move(1, 2, *children), E_FAIL);
  EXPECT_EQ(Stored(chapter.get(), "Descriptions"), (Names{"A", "B"}));
  EXPECT_EQ(ModifyEventsAbout(chapter.get()), 0);
  EXPECT_EQ(RedrawsOf(chapter.get()), 0);
}

TEST_F(NavigationTest, MovingAKeywordReordersTheChapterKeywords) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  ASSERT_TRUE(chapter);
  for (const char* name : {"Length", "Diameter", "Head"})
    Add(*chapter, name, "String");
  // Reading the names before the move matters: only a list that was already cached can show that
  // Move makes the chapter read it again.
  ASSERT_EQ(DisplayNames(*chapter), (Names{"Length", "Diameter", "Head"})); // cache built
  Children children = KeywordChildren(chapter.get());
  Ref<QAXINavigateObjectMove> reorder = KeywordReorder(chapter.get());
  ASSERT_TRUE(children && reorder);
  const auto [events, redraws] = ChangeCost(chapter.get(), "Keywords");
  // ChangeCost has moved the stored keywords there and back; this confirms the starting order and
  // reads the names once more before Move.
  ASSERT_EQ(DisplayNames(*chapter), (Names{"Length", "Diameter", "Head"}));
  EXPECT_EQ(reorder->Move(1, 3, *children), S_OK);
  // The keyword list is read again from the model.
  EXPECT_EQ(DisplayNames(*chapter), (Names{"Diameter", "Head", "Length"}));
  // Looking a keyword up by name must still work after its position has changed from 1 to 3.
  Ref<QAXICatalogKeyword> found = Find(*chapter, "Length");
  EXPECT_TRUE(found);
  EXPECT_EQ(ModifyEventsAbout(chapter.get()), events + 1);
  EXPECT_EQ(RedrawsOf(chapter.get()), redraws + 1);
  // Positions count from 1, so 0 is refused and the order from the first move stays.
  EXPECT_EQ(reorder->Move(0, 3, *children), E_FAIL);
  EXPECT_EQ(DisplayNames(*chapter), (Names{"Diameter", "Head", "Length"}));
}

TEST_F(NavigationTest, CanMoveAnswersZeroForEveryPair) {
  Ref<QAXICatalogChapter> chapter = ChapterWith({"A"});
  ASSERT_TRUE(chapter);
  Ref<QAXINavigateObjectMove> reorders[] = {DescriptionReorder(chapter.get()),
                                            KeywordReorder(chapter.get())};
  // Each row holds the four arguments of CanMove, among them equal, negative and far too large
  // values; the chapter has a single description, so most positions name nothing.
  const int pairs[][4] = {{1, 2, 0, 0}, {2, 1, 0, 0}, {1, 1, 1, 1}, {-3, 99, 7, -7}};
  for (Ref<QAXINavigateObjectMove>& reorder : reorders) {
    ASSERT_TRUE(reorder);
    for (const auto& p : pairs)
      EXPECT_EQ(reorder->CanMove(p[0], p[1], p[2], p[3]), 0) << p[0] << "," << p[1];
  }
}

TEST_F(NavigationTest, BothDescriptionReorderInterfacesReachOneExtension) {
  Ref<QAXICatalogChapter> chapter = ChapterWith({"A"});
  ASSERT_TRUE(chapter);
  Ref<QAXINavigateObjectMove> generic =
      Ask<QAXINavigateObjectMove>(chapter.get(), IID_QAXINavigateObjectMove);
  Ref<QAXINavigateObjectMove> own = DescriptionReorder(chapter.get());
  ASSERT_TRUE(generic && own);
  // Compares the object tied behind each handle, not the handles, as one extension can be reached
  // through two interfaces.
  EXPECT_EQ(generic->GetTiedObject(), own->GetTiedObject());
  QAXListValQAXUnicodeString criteria;
  EXPECT_EQ(generic->GetSortCriteria(criteria), S_OK);
  EXPECT_EQ(criteria.Size(), 3);
}

} // namespace
} // namespace kelvory::test::navigation
