/*
 * Checks which labels and children the navigation interface gives for chapters, descriptions and
 * keywords. Each test builds a chapter, asks it for its children through the fixture's helpers and
 * compares labels or sizes. Tests that need children with real nodes hold StandInNodes from their
 * first line. The lists are read from index 1 to Size(), as the platform's lists count.
 */
#include "NavigationFixture.h"

namespace kelvory::test::navigation {
namespace {

using Names = std::vector<std::string>;

TEST_F(NavigationTest, EachObjectGivesOneLabelAndOnlyChaptersHaveChildren) {
  // Declared first, so the node extensions are there before any child is asked for and go away
  // after the handles declared below.
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = ChapterWith({"M6"});
  ASSERT_TRUE(chapter);
  Ref<QAXICatalogKeyword> keyword = Add(*chapter, "Length", "String");
  ASSERT_TRUE(keyword);
  Children descriptions = DescriptionChildren(chapter.get());
  // The size is checked first because the table below reads element 1.
  ASSERT_TRUE(descriptions && descriptions->Size() == 1);

  struct Row {
    const char* what;
    Ref<QAXINavigateObject> navigation;
    const char* label;
    bool hasChildren;
  } rows[] = {
      {"chapter, descriptions", DescriptionNavigation(chapter.get()), "Screws", true},
      {"chapter, keywords", KeywordNavigation(chapter.get()), "Screws", true},
      {"description", DescriptionNavigation((*descriptions)[1]), "M6", false},
      {"keyword", KeywordNavigation(keyword.get()), "Length", false},
  };
  for (Row& row : rows) {
    ASSERT_TRUE(row.navigation) << row.what;
    EXPECT_EQ(Identificator(*row.navigation), row.label) << row.what;
    // The caller owns the returned list and Children deletes it. A description or keyword gives
    // null, which differs from the empty list of a chapter without children.
    Children children(row.navigation->GetChildren());
    EXPECT_EQ(children != nullptr, row.hasChildren) << row.what;
  }
}

TEST_F(NavigationTest, DescriptionChildrenFollowTheListAndLeaveOutSubChapters) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  ASSERT_TRUE(chapter);
  AddDescription(*chapter, "A");
  AddDescription(*chapter, "Sub", true);
  AddDescription(*chapter, "B");
  AddDescription(*chapter, "C");
  Children children = DescriptionChildren(chapter.get());
  ASSERT_TRUE(children);
  EXPECT_EQ(Labels(*children), (Names{"A", "B", "C"}));
  // Each child is the description's own navigation node.
  Ref<QAXINavigateObject> node = Ask<QAXINavigateObject>((*children)[1], IID_QAXINavigateObject);
  ASSERT_TRUE(node);
  // Compares addresses, not labels: a second node with the same alias would fail here. The casts
  // bring both handles to one base type.
  EXPECT_EQ(static_cast<QAXBaseUnknown*>((*children)[1]), static_cast<QAXBaseUnknown*>(node.get()));
}

TEST_F(NavigationTest, KeywordChildrenAreTheKeywordsInOrder) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  ASSERT_TRUE(chapter);
  for (const char* name : {"Length", "Diameter", "Head"})
    Add(*chapter, name, "String");
  Children children = KeywordChildren(chapter.get());
  ASSERT_TRUE(children);
  Names labels;
  for (int i = 1; i <= children->Size(); ++i) {
    // The label is asked through the keyword's own navigation interface, whereas Labels would read
    // the alias of the child.
    Ref<QAXINavigateObject> label = KeywordNavigation((*children)[i]);
    labels.push_back(label ? Identificator(*label) : "<none>");
  }
  EXPECT_EQ(labels, (Names{"Length", "Diameter", "Head"}));
}

TEST_F(NavigationTest, ChapterOfSubChaptersOnlyHasNoDescriptionChildrenButItsKeywords) {
  StandInNodes nodes;
  Ref<QAXICatalogChapter> chapter = MakeChapter("Fasteners");
  ASSERT_TRUE(chapter);
  AddDescription(*chapter, "Screws", true);
  AddDescription(*chapter, "Nuts", true);
  Add(*chapter, "Material", "String");
  Children descriptions = DescriptionChildren(chapter.get());
  ASSERT_TRUE(descriptions); // an empty list, not null
  EXPECT_EQ(descriptions->Size(), 0);
  Children keywords = KeywordChildren(chapter.get());
  ASSERT_TRUE(keywords);
  EXPECT_EQ(keywords->Size(), 1);
}

TEST_F(NavigationTest, ObjectsWithoutNavigationNodeGiveEmptyHandlesOrAreLeftOut) {
  // No stand-in nodes: descriptions keep their places as empty handles, keywords are left out.
  Ref<QAXICatalogChapter> chapter = ChapterWith({"A", "B"});
  ASSERT_TRUE(chapter);
  Add(*chapter, "Length", "String");
  Children descriptions = DescriptionChildren(chapter.get());
  ASSERT_TRUE(descriptions);
  // The size stays 2 although neither description has a node, so a position in the children still
  // matches its description.
  EXPECT_EQ(Labels(*descriptions), (Names{"<empty>", "<empty>"}));
  Children keywords = KeywordChildren(chapter.get());
  ASSERT_TRUE(keywords);
  EXPECT_EQ(keywords->Size(), 0);
}

TEST_F(NavigationTest, ChapterWithoutDescriptionsOrKeywordsGivesEmptyLists) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Empty");
  ASSERT_TRUE(chapter);
  Children descriptions = DescriptionChildren(chapter.get());
  Children keywords = KeywordChildren(chapter.get());
  // No StandInNodes is needed, as there is no child to resolve; null would mean that the chapter
  // has no children list at all.
  ASSERT_TRUE(descriptions && keywords);
  EXPECT_EQ(descriptions->Size(), 0);
  EXPECT_EQ(keywords->Size(), 0);
}

} // namespace
} // namespace kelvory::test::navigation
