// The keywords that a query over a chapter and the end chapters below it can use, with the name
// of the chapter each comes from, over stand-in chapters. The walks below a chapter follow the
// editor's sub-chapter service; where the library is built without it they are skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CatalogServicesCalls.h"
#include "QAXListValQAXUnicodeString.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::services;

using Pairs = std::vector<std::pair<std::string, std::string>>; // (display name, chapter)

class QAXCatalogSubChapterKeywordsTest : public CatalogServicesTest {
protected:
  // The environment belongs to the whole process, so a switch set by one test would change the
  // lists that later tests get.
  void TearDown() override {
    unsetenv("MULTILEVEL_ATTRIBUTES");
    CatalogServicesTest::TearDown();
  }
  // The keywords and family names as pairs; *oNull tells a null result.
  Pairs List(QAXICatalogChapter* iChapter, unsigned long iMode, bool* oNull = nullptr) {
    SubChapterKeywordsFn* list = LibraryFunction<SubChapterKeywordsFn>(kSubChapterKeywords);
    Pairs pairs;
    if (!list)
      return pairs;
    // Passed in as null and filled by the call. Both lists belong to the caller afterwards, hence
    // the two unique_ptr.
    QAXListValQAXUnicodeString* families = nullptr;
    std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(list(iChapter, families, iMode));
    // Taken over only after the call, because families has no value worth owning before it.
    std::unique_ptr<QAXListValQAXUnicodeString> ownedFamilies(families);
    EXPECT_NE(families, nullptr) << "a null family list gets a new one";
    if (oNull)
      *oNull = !keywords;
    if (!keywords || !families)
      return pairs;
    EXPECT_EQ(keywords->Size(), families->Size());
    // The lists count from 1 and run in parallel. Both sizes limit the loop because the
    // expectation above does not stop the test when they differ.
    for (int i = 1; i <= keywords->Size() && i <= families->Size(); ++i)
      pairs.emplace_back(
          static_cast<QAXICatalogKeyword*>((*keywords)[i])->GetDisplayName().ToUTF8(),
          (*families)[i].ToUTF8());
    return pairs;
  }
  // Looks the symbol up without calling it, so a library without the service leads to a skip and
  // not to a failure.
  bool HasSubChapterService() { return QAXGetLibrarySymbol(kKelvory, kGetSubChapter) != nullptr; }
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in. Inside a
// helper it would leave only the helper, and the test would run on.
#define REQUIRE_SUB_CHAPTER_SERVICE()                                                              \
  if (!HasSubChapterService())                                                                     \
  GTEST_SKIP() << "the library is built without the editor's sub-chapter service"

TEST_F(QAXCatalogSubChapterKeywordsTest, NullChapterGivesNullAndANewFamilyList) {
  bool isNull = false;
  EXPECT_EQ(List(nullptr, 0, &isNull), Pairs{});
  EXPECT_TRUE(isNull);
}

TEST_F(QAXCatalogSubChapterKeywordsTest, OneEndChapterByModeAndMultilevelSwitch) {
  ChapterTree tree;
  // The flag makes this an end chapter. Only the keywords of end chapters are listed.
  TreeChapter* bolts = tree.Add("Bolts", true);
  bolts->AddKeyword("Size", "Size");
  bolts->AddKeyword("Name", "Name");
  bolts->AddKeyword("Size2", "Size"); // same display name as the first
  // The last argument marks the keyword as hidden; it is left at its default for the others.
  bolts->AddKeyword("Internal", "Internal", 1);
  // Size2 is missing because its display name "Size" was already taken. The hidden keyword is
  // listed, as mode 0 does not filter.
  EXPECT_EQ(List(bolts, 0), (Pairs{{"Size", "Bolts"}, {"Name", "Bolts"}, {"Internal", "Bolts"}}));
  EXPECT_EQ(List(bolts, 1), (Pairs{{"Size", "Bolts"}, {"Name", "Bolts"}}))
      << "bit 0 leaves hidden keywords out";
  // Mode 2 leaves bit 0 clear, so hidden keywords are listed just as with mode 0.
  EXPECT_EQ(List(bolts, 2), (Pairs{{"Size", "Bolts"}, {"Name", "Bolts"}, {"Internal", "Bolts"}}));
  // The switch takes effect on the next call in the same process, and equal display names are then
  // all kept.
  setenv("MULTILEVEL_ATTRIBUTES", "1", 1);
  EXPECT_EQ(
      List(bolts, 0),
      (Pairs{{"Size", "Bolts"}, {"Name", "Bolts"}, {"Size", "Bolts"}, {"Internal", "Bolts"}}));
}

TEST_F(QAXCatalogSubChapterKeywordsTest, HiddenKeywordLeftOutDoesNotHideALaterOne) {
  ChapterTree tree;
  TreeChapter* bolts = tree.Add("Bolts", true);
  // The hidden keyword comes first on purpose. If its name were noted as taken before it is left
  // out, the visible "Size" would be dropped too and the list would be empty.
  bolts->AddKeyword("SizeHidden", "Size", 1);
  bolts->AddKeyword("Size", "Size");
  EXPECT_EQ(List(bolts, 1), (Pairs{{"Size", "Bolts"}}));
}

TEST_F(QAXCatalogSubChapterKeywordsTest, IntermediateChapterKeywordsAreNotListed) {
  ChapterTree tree;
  TreeChapter* root = tree.Add("Root", false);
  root->AddKeyword("Size", "Size");
  // Starts as true so that the false expected below must have been written by List.
  bool isNull = true;
  EXPECT_EQ(List(root, 0, &isNull), Pairs{});
  EXPECT_FALSE(isNull) << "an empty list, not a failure";
}

TEST_F(QAXCatalogSubChapterKeywordsTest, NullKeywordSkippedWithACheck) {
  ChapterTree tree;
  TreeChapter* bolts = tree.Add("Bolts", true);
  bolts->AddKeyword("Size", "Size");
  // A null keyword between two good ones. It must add no family name either, or the names after it
  // would move out of step.
  bolts->keywords.emplace_back();
  bolts->AddKeyword("Name", "Name");
  EXPECT_EQ(List(bolts, 0), (Pairs{{"Size", "Bolts"}, {"Name", "Bolts"}}));
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:kwd!=NULL_var"));
}

TEST_F(QAXCatalogSubChapterKeywordsTest, ChapterWhoseKeywordsCannotBeListedFailsTheWalk) {
  ChapterTree tree;
  TreeChapter* bolts = tree.Add("Bolts", true);
  // A chapter that refuses gives a null result, unlike one that merely has nothing to list.
  bolts->RefuseKeywords();
  bool isNull = false;
  EXPECT_EQ(List(bolts, 0, &isNull), Pairs{});
  EXPECT_TRUE(isNull);
}

TEST_F(QAXCatalogSubChapterKeywordsTest, EqualNamesOfTwoEndChaptersTakenOnceUnlessMultilevel) {
  REQUIRE_SUB_CHAPTER_SERVICE();
  ChapterTree tree;
  TreeChapter* root = tree.Add("Fasteners", false);
  root->AddKeyword("Own", "Own");
  TreeChapter* bolts = tree.Add("Bolts", true);
  TreeChapter* nuts = tree.Add("Nuts", true);
  tree.Link(root, bolts);
  tree.Link(root, nuts);
  bolts->AddKeyword("Size", "Size");
  nuts->AddKeyword("Size", "Size");
  nuts->AddKeyword("Thread", "Thread");
  // Bolts is linked first, so its "Size" is taken and the one from Nuts is dropped. "Own" is
  // missing because the root is not an end chapter.
  EXPECT_EQ(List(root, 0), (Pairs{{"Size", "Bolts"}, {"Thread", "Nuts"}}));
  setenv("MULTILEVEL_ATTRIBUTES", "1", 1);
  EXPECT_EQ(List(root, 0), (Pairs{{"Size", "Bolts"}, {"Size", "Nuts"}, {"Thread", "Nuts"}}));
}

TEST_F(QAXCatalogSubChapterKeywordsTest, EndChaptersAreFollowedToo) {
  REQUIRE_SUB_CHAPTER_SERVICE();
  ChapterTree tree;
  TreeChapter* bolts = tree.Add("Bolts", true);
  TreeChapter* special = tree.Add("Special bolts", true);
  tree.Link(bolts, special);
  bolts->AddKeyword("Size", "Size");
  special->AddKeyword("Coating", "Coating");
  // An end chapter lists its own keywords first and then those of the chapters linked below it.
  EXPECT_EQ(List(bolts, 0), (Pairs{{"Size", "Bolts"}, {"Coating", "Special bolts"}}));
}

TEST_F(QAXCatalogSubChapterKeywordsTest, CyclesEndAndSharedChaptersCountPerPath) {
  REQUIRE_SUB_CHAPTER_SERVICE();
  // Root -> A, B; A -> Shared; B -> Shared; Shared -> Root (cycle).
  ChapterTree tree;
  TreeChapter* root = tree.Add("Root", false);
  TreeChapter* a = tree.Add("A", false);
  TreeChapter* b = tree.Add("B", false);
  TreeChapter* shared = tree.Add("Shared", true);
  tree.Link(root, a);
  tree.Link(root, b);
  tree.Link(a, shared);
  tree.Link(b, shared);
  // Closes the loop. A walk that did not notice its return to Root would never end.
  tree.Link(shared, root);
  shared->AddKeyword("Size", "Size");
  EXPECT_EQ(List(root, 0), (Pairs{{"Size", "Shared"}}));
  setenv("MULTILEVEL_ATTRIBUTES", "1", 1);
  // Shared is reached through A and through B and counts once for each path. Remembering visited
  // chapters for the whole walk would give one entry here, so the guard against cycles may only
  // look at the current path.
  EXPECT_EQ(List(root, 0), (Pairs{{"Size", "Shared"}, {"Size", "Shared"}}));
}

} // namespace
