// Whether the resolve command is offered: for a family member by its own state, for a chapter or
// a sub-chapter description by the end chapter's members.
#include <gtest/gtest.h>

#include "EditorServicesFixture.h"
#include "ResolveDoubles.h"

namespace {

using namespace kelvory::test;

class ResolveItemTest : public EditorServicesTest {
protected:
  // The description holds its own copy of iSetup, so a temporary Member may be passed. Its
  // creation reference is given back once the answer is taken.
  static int ForDescription(const Member& iSetup) {
    QAXICatalogDescription* description = new MemberDescription(iSetup);
    const int answer = DescriptionResolveItemFn()(description);
    description->Release();
    return answer;
  }
  // Family type 0 is enough to refuse; the other fields keep defaults that would allow resolving.
  static Member Unresolvable() {
    Member member;
    member.familyType = 0;
    return member;
  }
};

TEST_F(ResolveItemTest, AMemberIsResolvableByItsOwnState) {
  struct Case {
    const char* what;
    Member member;
    int expected;
  };
  // Starts from the default member (family type 3, not computed, mode 0, no keyword, no
  // sub-chapter), so each case shows the effect of the one field it changes.
  auto with = [](auto iChange) {
    Member member;
    iChange(member);
    return member;
  };
  // Only the exact text "False" refuses: "false" and an empty value still give 1. A failing
  // GetResolutionMode does not refuse either, while mode 2 does.
  const Case cases[] = {
      {"fresh family member", Member{}, 1},
      {"plain description", with([](Member& m) { m.familyType = 0; }), 0},
      {"family reference", with([](Member& m) { m.familyType = 2; }), 0},
      {"already computed", with([](Member& m) { m.computed = 1; }), 0},
      {"computed ok", with([](Member& m) { m.computed = 3; }), 0},
      {"resolution mode 2", with([](Member& m) { m.mode = 2; }), 0},
      {"resolution mode 1", with([](Member& m) { m.mode = 1; }), 1},
      {"no resolution mode", with([](Member& m) { m.mode.reset(); }), 1},
      {"resolve keyword False", with([](Member& m) { m.resolve = "False"; }), 0},
      {"resolve keyword false", with([](Member& m) { m.resolve = "false"; }), 1},
      {"resolve keyword True", with([](Member& m) { m.resolve = "True"; }), 1},
      {"empty resolve keyword", with([](Member& m) { m.resolve = ""; }), 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ForDescription(c.member), c.expected) << c.what;
  EXPECT_EQ(DescriptionResolveItemFn()(nullptr), 0);
}

TEST_F(ResolveItemTest, AChapterOffersItOnlyAsAnEndChapterWithAResolvableMember) {
  auto* end = new ListingChapter("Bolts", true);
  end->Hold(new MemberDescription(Unresolvable()));
  EXPECT_EQ(ChapterResolveItemFn()(end), 0);
  // One resolvable member is enough, even behind one that is not: the same chapter goes from 0 to
  // 1.
  end->Hold(new MemberDescription(Member{}));
  EXPECT_EQ(ChapterResolveItemFn()(end), 1);
  // The chapter still holds both members, but ListDescriptions now returns null, which must count
  // as nothing to resolve.
  end->NoList();
  EXPECT_EQ(ChapterResolveItemFn()(end), 0);

  // The members of an intermediate chapter's sub-chapters do not count.
  auto* resolvable = new ListingChapter("Screws", true);
  resolvable->Hold(new MemberDescription(Member{}));
  Member pointing = Unresolvable();
  pointing.subChapter = resolvable;
  auto* intermediate = new ListingChapter("Fasteners", false);
  // This member would give 1 in an end chapter. Here it shows that the chapter's kind decides
  // before its members do.
  intermediate->Hold(new MemberDescription(Member{}));
  intermediate->Hold(new MemberDescription(pointing));
  EXPECT_EQ(ChapterResolveItemFn()(intermediate), 0);
  EXPECT_EQ(ChapterResolveItemFn()(nullptr), 0);

  // Each description keeps its own reference to its sub-chapter, so releasing the parent first
  // leaves the test's reference to resolvable valid.
  intermediate->Release();
  resolvable->Release();
  end->Release();
}

TEST_F(ResolveItemTest, ASubChapterDescriptionAnswersForTheChapterItLeadsTo) {
  auto* end = new ListingChapter("Bolts", true);
  end->Hold(new MemberDescription(Member{}));
  auto* intermediate = new ListingChapter("Fasteners", false);
  intermediate->Hold(new MemberDescription(Member{}));

  // The description's own state no longer counts once it leads to a chapter.
  Member toEnd = Unresolvable();
  toEnd.subChapter = end;
  auto* description = new MemberDescription(toEnd);
  // Family type 0 alone would give 0; the 1 can only come from the member listed in "Bolts".
  EXPECT_EQ(DescriptionResolveItemFn()(description), 1);
  // The chapter comes from the link; the description's filter query is not run.
  EXPECT_EQ(description->objectCalls, 0);
  // Released only after objectCalls is read, since this may destroy the description.
  description->Release();

  // The opposite case: a default member alone gives 1, but leading to an intermediate chapter
  // turns the answer into 0.
  Member toIntermediate;
  toIntermediate.subChapter = intermediate;
  EXPECT_EQ(ForDescription(toIntermediate), 0);

  intermediate->Release();
  end->Release();
}

} // namespace
