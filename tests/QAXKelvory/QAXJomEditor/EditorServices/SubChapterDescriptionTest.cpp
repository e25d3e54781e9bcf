// The description of a chapter that leads to a given sub-chapter: the first in list order, found
// through the link without running the descriptions' filter queries.
#include <gtest/gtest.h>

#include "EditorServicesFixture.h"
#include "ResolveDoubles.h"

namespace {

using namespace kelvory::test;

class SubChapterDescriptionTest : public EditorServicesTest {
protected:
  // The caller gets the creation reference. Hold takes it over without adding one, so a held
  // description must not be released by the test as well.
  static MemberDescription* Leading(QAXICatalogChapter* iChapter) {
    Member member;
    member.subChapter = iChapter;
    return new MemberDescription(member);
  }
};

TEST_F(SubChapterDescriptionTest, TheFirstDescriptionLeadingThereIsTheAnswer) {
  auto* bolts = new ListingChapter("Bolts", true);
  auto* nuts = new ListingChapter("Nuts", true);
  auto* parent = new ListingChapter("Fasteners", false);
  MemberDescription* toNuts = Leading(nuts);
  MemberDescription* first = Leading(bolts);
  MemberDescription* second = Leading(bolts);
  // The search has to pass a description without a sub-chapter and one leading to "Nuts" before it
  // meets two that lead to "Bolts".
  parent->Hold(new MemberDescription(Member{})); // not a sub-chapter description
  parent->Hold(toNuts);
  parent->Hold(first);
  parent->Hold(second);

  QAXICatalogDescription* found = nullptr;
  EXPECT_EQ(GetSubChapterDescriptionFn()(parent, bolts, found), S_OK);
  EXPECT_EQ(found, first);
  // A found description comes back with a reference for the caller, separate from the one the
  // parent holds.
  if (found)
    found->Release();
  // These raw pointers are still valid because parent keeps its references until it is released
  // below.
  EXPECT_EQ(toNuts->objectCalls + first->objectCalls + second->objectCalls, 0);

  // A non-null junk value, never dereferenced, shows that a failing search writes null instead of
  // leaving the output as it was.
  found = reinterpret_cast<QAXICatalogDescription*>(&found);
  EXPECT_EQ(GetSubChapterDescriptionFn()(nuts, bolts, found), E_FAIL);
  EXPECT_EQ(found, nullptr);

  parent->Release();
  nuts->Release();
  bolts->Release();
}

TEST_F(SubChapterDescriptionTest, MissingChaptersOrListFail) {
  auto* chapter = new ListingChapter("Bolts", true);
  auto* parent = new ListingChapter("Fasteners", false);
  // A matching link exists, so each failure below comes from the missing argument or list and not
  // from an unsuccessful search.
  parent->Hold(Leading(chapter));
  QAXICatalogDescription* found = nullptr;
  EXPECT_EQ(GetSubChapterDescriptionFn()(nullptr, chapter, found), E_FAIL);
  EXPECT_EQ(GetSubChapterDescriptionFn()(parent, nullptr, found), E_FAIL);
  parent->NoList();
  EXPECT_EQ(GetSubChapterDescriptionFn()(parent, chapter, found), E_FAIL);
  EXPECT_EQ(found, nullptr);
  parent->Release();
  chapter->Release();
}

} // namespace
