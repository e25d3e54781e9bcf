// The walk to the end chapters below a chapter, over stand-in chapters: order of descriptions,
// one entry per path, cycles cut on the path, shared chapters walked once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../../../QAXKelvory/QAXJomEditor/src/QAXCatalogInternalServices.h"
#include "../../../../../QAXKelvory/QAXPevContainer/src/services/QAXCatalogServicesInternal.h"
#include "CatalogTreeDoubles.h"
#include "QAXListValQAXICatalogChapter_var.h"

using kelvory::test::ChapterTree;
using kelvory::test::SubChapterLink;
using kelvory::test::TreeChapter;

// The editor's service as the walk relies on it: the chapter a sub-chapter description leads to.
HRESULT GetSubChapter(QAXICatalogDescription* iDescription, QAXICatalogChapter*& oChapter) {
  // Cleared first, so that both failures below leave a null chapter.
  oChapter = nullptr;
  // The cast tells links from plain descriptions. A plain one answers E_FAIL, which the walk has
  // to take as "nothing to follow" and not as its own failure.
  auto* link = dynamic_cast<SubChapterLink*>(iDescription);
  if (!link)
    return E_FAIL;
  oChapter = link->Target();
  return oChapter ? S_OK : E_FAIL;
}

namespace {

// Gives the names in list order with duplicates kept, since the number of entries per path is part
// of what the tests check. The result code is checked with EXPECT, so a wrong code is reported and
// the names are still compared.
std::vector<std::string> EndChapters(QAXICatalogChapter* iChapter, HRESULT iExpected = S_OK) {
  QAXListValQAXICatalogChapter_var list;
  EXPECT_EQ(GetEndChapters(iChapter, list), iExpected);
  std::vector<std::string> names;
  for (int i = 1; i <= list.Size(); ++i)
    names.push_back(static_cast<QAXICatalogChapter*>(list[i])->GetName().ToUTF8());
  return names;
}

using Names = std::vector<std::string>;

TEST(QAXCatalogEndChaptersTest, NullChapterFails) {
  EXPECT_EQ(EndChapters(nullptr, E_FAIL), Names{});
}

TEST(QAXCatalogEndChaptersTest, AnEndChapterIsItsOwnResult) {
  ChapterTree tree;
  TreeChapter* bolts = tree.Add("Bolts", true);
  TreeChapter* nuts = tree.Add("Nuts", true);
  // The link gives the end chapter something to follow; without it the test could not tell a walk
  // that stops here from one that finds nothing further.
  tree.Link(bolts, nuts);
  EXPECT_EQ(EndChapters(bolts), Names{"Bolts"}) << "an end chapter is not followed";
}

TEST(QAXCatalogEndChaptersTest, DescriptionsInOrderPlainOnesSkipped) {
  ChapterTree tree;
  TreeChapter* root = tree.Add("Root", false);
  TreeChapter* fasteners = tree.Add("Fasteners", false);
  TreeChapter* bolts = tree.Add("Bolts", true);
  TreeChapter* nuts = tree.Add("Nuts", true);
  TreeChapter* washers = tree.Add("Washers", true);
  tree.Link(root, fasteners);
  // The note sits between the two links of the root, so a walk that gave up at the first
  // description without a chapter would lose "Washers".
  tree.AddPlainDescription(root, "a note");
  tree.Link(root, washers);
  tree.Link(fasteners, bolts);
  tree.Link(fasteners, nuts);
  // The walk goes depth first: "Fasteners" is replaced by its own "Bolts" and "Nuts" before the
  // root's next link adds "Washers".
  EXPECT_EQ(EndChapters(root), (Names{"Bolts", "Nuts", "Washers"}));
  // A chapter that is neither an end chapter nor has descriptions is no result itself, and the
  // call still succeeds.
  EXPECT_EQ(EndChapters(tree.Add("Empty", false)), Names{});
}

TEST(QAXCatalogEndChaptersTest, SharedEndChapterOncePerPathIntermediateWalkedOnce) {
  ChapterTree tree;
  TreeChapter* root = tree.Add("Root", false);
  TreeChapter* left = tree.Add("Left", false);
  TreeChapter* right = tree.Add("Right", false);
  TreeChapter* shared = tree.Add("Shared", false);
  TreeChapter* bolts = tree.Add("Bolts", true);
  tree.Link(root, left);
  tree.Link(root, right);
  tree.Link(left, shared);
  tree.Link(right, shared);
  tree.Link(shared, bolts);
  // The two entries stand for Root, Left, Shared, Bolts and Root, Right, Shared, Bolts. Walking
  // "Shared" twice would give the same names, so only the counter checked next shows that its
  // descriptions were listed once.
  EXPECT_EQ(EndChapters(root), (Names{"Bolts", "Bolts"}));
  EXPECT_EQ(shared->listed, 1) << "the second path replays the first walk";
}

TEST(QAXCatalogEndChaptersTest, CyclesEndOnThePath) {
  ChapterTree tree;
  TreeChapter* a = tree.Add("A", false);
  TreeChapter* b = tree.Add("B", false);
  TreeChapter* bolts = tree.Add("Bolts", true);
  tree.Link(a, b);
  tree.Link(b, a);
  tree.Link(b, bolts);
  tree.Link(a, a);
  // From A the walk enters B, cuts the link back to A, takes "Bolts", and then cuts A's link to
  // itself. From B it enters A, where both links lead to chapters already on the path, and then
  // takes "Bolts". Each start therefore gives one entry.
  EXPECT_EQ(EndChapters(a), Names{"Bolts"});
  EXPECT_EQ(EndChapters(b), Names{"Bolts"});
}

TEST(QAXCatalogEndChaptersTest, CycleBelowADiamondKeepsEveryPath) {
  // Root -> L, R; L -> S; R -> S; S -> T; T -> S (cycle); T -> Bolts.
  ChapterTree tree;
  TreeChapter* root = tree.Add("Root", false);
  TreeChapter* l = tree.Add("L", false);
  TreeChapter* r = tree.Add("R", false);
  TreeChapter* s = tree.Add("S", false);
  TreeChapter* t = tree.Add("T", false);
  TreeChapter* bolts = tree.Add("Bolts", true);
  tree.Link(root, l);
  tree.Link(root, r);
  tree.Link(l, s);
  tree.Link(r, s);
  tree.Link(s, t);
  tree.Link(t, s);
  tree.Link(t, bolts);
  // By way of L the walk goes S, T, cuts the link back to S and takes "Bolts". What it finds below
  // T at that moment depends on S being on the path, so reusing earlier results must not lose the
  // entry when S is reached again by way of R.
  EXPECT_EQ(EndChapters(root), (Names{"Bolts", "Bolts"}));
}

} // namespace
