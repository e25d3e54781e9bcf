// The contextual sub-menus of chapters and descriptions: which items each holds, in which order,
// under which conditions; the sub-menu persistence of the items; the reorder header's title.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FamiliesFixture.h"
#include "QAXCatalogComponentKind.h"
#include "QAXCmdAccess.h"
#include "QAXCmdSeparator.h"
#include "QAXCmdStarter.h"
#include "QAXCommandHeader.h"
#include "QAXIContextualSubMenu.h"
#include "QAXMsgCatalog.h"

namespace kelvory::test::families {
namespace {

// "name" for a starter, "-name" for a separator, in chain order.
Names ItemsOf(QAXCmdAccess* iFirst) {
  // An item of neither expected class gets a "?" before its name, so it can't match an expected
  // entry and the failure output shows which item it was. A null first item gives an empty list.
  Names items;
  for (QAXCmdAccess* item = iFirst; item; item = item->GetNext()) {
    // Persistence and the missing child are checked on each item as it is read, so any test that
    // compares a menu checks them too. They are EXPECTs because a gtest ASSERT can't be used in a
    // function that returns a value, and because the walk should reach the end of the chain even
    // after a mismatch.
    EXPECT_EQ(item->GetPersistence(), 2) << item->GetName().CastToCharPtr();
    EXPECT_EQ(item->GetChild(), nullptr);
    const std::string name = item->GetName().CastToCharPtr();
    if (dynamic_cast<QAXCmdSeparator*>(item))
      items.push_back("-" + name);
    else if (auto* starter = dynamic_cast<QAXCmdStarter*>(item)) {
      // A starter carries two strings, its own name and the command it launches. The lists compare
      // only names, so this check ties the command to the name.
      EXPECT_EQ(std::string(starter->GetCommand().CastToCharPtr()), name);
      items.push_back(name);
    } else
      items.push_back("?" + name);
  }
  return items;
}

// The items of a chapter that can't resolve. Position matters in the comparison, so a moved
// separator fails a test just as a missing item does. The resolvable variant is built from this
// list rather than written out again.
const Names kChapterItems = {"ChapterEdit",         "-Separator1",       "KeywordEdit",
                             "-Separator2",         "ReorderChildren",   "ReorderKeywords",
                             "ReorderDescriptions", "-Separator3",       "KeywordFrom",
                             "-Separator4",         "ResetDescriptions", "ResetALL",
                             "ReSynchronizeQueries"};

class CatalogContextualSubMenuTest : public FamiliesTest {
protected:
  // The menu reference is held while ItemsOf reads the chain. An object without the interface
  // gives a one-entry list that equals no expected menu, so the comparison fails with readable
  // text instead of going through a null pointer.
  Names MenuOf(QAXBaseUnknown* iObject) {
    Ref<QAXIContextualSubMenu> menu =
        Ask<QAXIContextualSubMenu>(iObject, IID_QAXIContextualSubMenu);
    EXPECT_TRUE(menu);
    return menu ? ItemsOf(menu->GetContextualSubMenu()) : Names{"<no sub-menu>"};
  }
  // An end chapter holding a part family of two fresh (resolvable) members.
  Ref<QAXICatalogChapter> FamilyChapter(const char* iName,
                                        std::vector<Ref<QAXICatalogDescription>>* oMembers) {
    Ref<QAXICatalogChapter> chapter = NewChapter(iName);
    Ref<QAXICatalogChapterPrivate> side = PrivateOf(chapter.get());
    EXPECT_TRUE(side);
    QAXUnicodeString message;
    QAXListValQAXICatalogDescription_var created;
    // The table text is a header line followed by one line per member, so "B-10;10" and "B-12;12"
    // give two descriptions. The name serves both the chapter and the table, and the message is
    // printed only if the creation fails.
    EXPECT_EQ(side->CreateFamilyFromDesignTable(Table(iName, "PartNumber;Size\nB-10;10\nB-12;12\n"),
                                                message, &created, ResolutionDefault, 0),
              S_OK)
        << Text(message);
    // These lists count from 1. A null oMembers skips the loop, for callers that need only the
    // chapter.
    for (int i = 1; oMembers && i <= created.Size(); ++i) {
      QAXICatalogDescription* member = created[i];
      // The Ref takes over a reference instead of adding one, while the list keeps its own.
      // Without this AddRef both would give up the same reference.
      member->AddRef();
      oMembers->emplace_back(member);
    }
    return chapter;
  }
};

TEST_F(CatalogContextualSubMenuTest, AChapterOffersTheResolveItemSecondOnlyWhenItCanResolve) {
  Ref<QAXICatalogChapter> plain = NewChapter("Washers");
  EXPECT_EQ(MenuOf(plain.get()), kChapterItems);

  Ref<QAXICatalogChapter> family = FamilyChapter("Bolts", nullptr);
  Names resolvable = kChapterItems;
  // begin() + 1 puts the item between "ChapterEdit" and "-Separator1", so the 13 entries become 14
  // and the order of the others is unchanged.
  resolvable.insert(resolvable.begin() + 1, "QAXJomOnResolveHdr");
  EXPECT_EQ(MenuOf(family.get()), resolvable);
}

TEST_F(CatalogContextualSubMenuTest, EveryRequestBuildsANewChainAndTitlesTheReorderHeader) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Nuts");
  // One interface pointer serves both requests below, so the second is answered by an object that
  // has already handed out a chain.
  Ref<QAXIContextualSubMenu> menu =
      Ask<QAXIContextualSubMenu>(chapter.get(), IID_QAXIContextualSubMenu);
  ASSERT_TRUE(menu);
  // Without the header the menu is made all the same.
  EXPECT_EQ(ItemsOf(menu->GetContextualSubMenu()), kChapterItems);

  // Created only after the first request, so that request ran with no such header. The menu is
  // never given this pointer, so it has to find the header by itself.
  QAXCommandHeader* reorder = new QAXCommandHeader("ReorderChildren", "QAXIAApplicationFrame",
                                                   "QAXReorderChildrenGraphCmd", nullptr, 1);
  reorder->SetTitle(QAXUnicodeString("before"));
  // The earlier chain goes before the next one is answered (the sanitizers watch the items).
  EXPECT_EQ(ItemsOf(menu->GetContextualSubMenu()), kChapterItems);
  // "before" was set as a marker: the title can match the catalog's message only if the second
  // request replaced it. Taking the expected text from the message catalog keeps the test
  // independent of its wording.
  EXPECT_EQ(Text(reorder->GetTitle()),
            Text(QAXMsgCatalog::BuildMessage("QAXCATALOGCmdHeader",
                                             "QAXCATALOGCmdHeader.ReorderChildren.Title", nullptr,
                                             0, "")));
  reorder->Release();
}

TEST_F(CatalogContextualSubMenuTest, ADescriptionsItemsFollowWhatItPointsTo) {
  std::vector<Ref<QAXICatalogDescription>> members;
  Ref<QAXICatalogChapter> bolts = FamilyChapter("Bolts", &members);
  // members[0] is used further down, so a family that was not created has to stop the test here.
  ASSERT_EQ(members.size(), 2u);

  Ref<QAXICatalogChapter> other = NewChapter("Other");
  QAXDocument* product = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("QAXProduct", product), S_OK);
  ASSERT_EQ(QAXDocumentServices::SaveAs(product, U(_dir.File("assembly.QAXProduct"))), S_OK);
  Ref<QAXICatalogDescription> toProduct = AddDescription(*other, "Assembly", product);
  Ref<QAXICatalogDescription> toPart = AddDescription(*other, "Part", OtherPart("plain.QAXPart"));
  Ref<QAXICatalogDescription> toNothing = AddDescription(*other, "Empty");
  Ref<QAXICatalogKeyword> keyword = AddKeyword(*bolts, "Finish", "String");
  Ref<QAXICatalogDescription> toFeature = AddDescription(*other, "Feature", keyword.get());
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  // Checks the premise of the "a feature" case: the description really is of the feature kind, so
  // its short menu is not that of some other kind.
  ASSERT_EQ(toFeature->KindOf(kind), S_OK);
  ASSERT_EQ(kind, COMPONENT_FEATURE);
  // Points to the member's description, not to its part file, so the menu has to follow one
  // description to another.
  Ref<QAXICatalogDescription> toMember = AddDescription(*other, "Member", members[0].get());
  Ref<QAXICatalogChapter> washers = NewChapter("Washers");
  // Adding a sub-chapter leaves a description with the sub-chapter's name in "Other", and that
  // description is what the cases examine. "Washers" has no family and "Bolts" has one, so the two
  // differ in whether they can resolve.
  AddSubChapter(*other, *washers);
  Ref<QAXICatalogDescription> toWashers = DescriptionNamed(*other, "Washers");
  AddSubChapter(*other, *bolts);
  Ref<QAXICatalogDescription> toBolts = DescriptionNamed(*other, "Bolts");
  ASSERT_TRUE(toWashers && toBolts);

  const struct {
    const char* what;
    QAXBaseUnknown* description;
    Names items;
  } cases[] = {
      {"a resolvable family member stored as a part file",
       members[0].get(),
       {"DescriptionEdit", "-Separator1", "DescriptionLoad", "DescriptionLoadNew",
        "QAXJomOnResolveHdr", "DescriptionLoadRef", "DescriptionLoadRefNew"}},
      {"a document of another type",
       toProduct.get(),
       {"DescriptionEdit", "-Separator1", "DescriptionLoad"}},
      {"a part document",
       toPart.get(),
       {"DescriptionEdit", "-Separator1", "DescriptionLoad", "DescriptionLoadNew"}},
      {"nothing", toNothing.get(), {"DescriptionEdit"}},
      {"a feature", toFeature.get(), {"DescriptionEdit"}},
      // The pointed member's items, with the pointing description's own resolvability.
      {"a family member through another description",
       toMember.get(),
       {"DescriptionEdit", "-Separator1", "DescriptionLoad", "DescriptionLoadNew",
        "DescriptionLoadRef", "DescriptionLoadRefNew"}},
      {"a sub-chapter that cannot resolve", toWashers.get(), {"DescriptionEdit"}},
      {"a sub-chapter that can resolve",
       toBolts.get(),
       {"DescriptionEdit", "-Separator1", "QAXJomOnResolveHdr"}},
  };
  // Each case names itself in the trace, and EXPECT lets the remaining cases run after a failure.
  // The two member cases differ by one entry: asked directly, the member has seven items including
  // "QAXJomOnResolveHdr"; through "Member" it has the other six in the same order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MenuOf(c.description), c.items);
  }
}

} // namespace
} // namespace kelvory::test::families
