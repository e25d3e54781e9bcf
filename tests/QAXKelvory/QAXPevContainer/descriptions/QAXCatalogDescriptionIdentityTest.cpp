// Names, chapters and the naming rule of descriptions.
#include <gtest/gtest.h>

#include "DescriptionsFixture.h"
#include "QAXIAlias.h"
#include "QAXJomSettings.h"
#include "QAXSpecObjServices.h"

namespace kelvory::test::desc {
namespace {

class QAXCatalogDescriptionIdentityTest : public DescriptionsTest {};

// A refused rename has to leave every view of the name alone, so it is read both from the
// description and as the value of the "Name" keyword.
TEST_F(QAXCatalogDescriptionIdentityTest, ADuplicateNameIsRefusedAndNothingChanges) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Screws");
  ASSERT_TRUE(Add(*chapter, "Name", "String"));
  Ref<QAXICatalogDescription> first = AddDescription(*chapter, "M8");
  Ref<QAXICatalogDescription> second = AddDescription(*chapter, "M10");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->SetName(U("M8")), E_FAIL);
  EXPECT_EQ(NameOf(*second), "M10");
  QAXUnicodeString keywordValue;
  EXPECT_EQ(second->GetValue(U("Name"), keywordValue), S_OK);
  EXPECT_EQ(Text(keywordValue), "M10");
  // Only identical names collide; a description may keep its own name.
  const struct {
    const char* name;
    HRESULT result;
  } cases[] = {{"m8", S_OK}, {"M8 ", S_OK}, {"M8", E_FAIL}, {"m8", S_OK}};
  // The rows build on each other: "M10" becomes "m8", then "M8 " with a trailing blank, "M8" is
  // refused, and "m8" is set again. Case and blanks therefore count as differences.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(second->SetName(U(c.name)), c.result);
  }
  EXPECT_EQ(NameOf(*second), "m8");
  EXPECT_EQ(first->SetName(U("M8")), S_OK) << "its own name";
  // A name given up by a rename is free again; the new one is taken.
  EXPECT_EQ(first->SetName(U("M10")), S_OK);
  // M10 was free because second gave it up in the table above. With first now on M10, nobody holds
  // M8, so second may take it and first can no longer go back.
  EXPECT_EQ(second->SetName(U("M8")), S_OK);
  EXPECT_EQ(first->SetName(U("M8")), E_FAIL);
}

// The search for a taken name covers the descriptions of one chapter: neither W1 in Washers nor
// the default values named Nuts stand in the way.
TEST_F(QAXCatalogDescriptionIdentityTest, OnlyTheChaptersOwnDescriptionsCount) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Nuts");
  Ref<QAXICatalogChapter> other = MakeChapter("Washers");
  ASSERT_TRUE(AddDescription(*other, "W1"));
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "N1");
  EXPECT_EQ(description->SetName(U("W1")), S_OK) << "another chapter's description";
  EXPECT_EQ(description->SetName(U("Nuts")), S_OK) << "the default values' feature name";
  EXPECT_EQ(NameOf(*description), "Nuts");
}

TEST_F(QAXCatalogDescriptionIdentityTest, TheSettingsCanTurnTheRuleOff) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Rivets");
  Ref<QAXICatalogDescription> first = AddDescription(*chapter, "R1");
  Ref<QAXICatalogDescription> second = AddDescription(*chapter, "R2");
  QAXJomSettings* settings = QAXJomSettings::GetJomSettings();
  ASSERT_NE(settings, nullptr);
  settings->SetItemNamesCheckActivate(0);
  EXPECT_EQ(second->SetName(U("R1")), S_OK);
  // The settings come from a static accessor and not from the fixture, so the rule is switched on
  // again here; left off, the last rename below would succeed.
  settings->SetItemNamesCheckActivate(1);
  // Switching the rule on does not undo a duplicate that already exists. Both descriptions are R1
  // now, so even first, which bears that name itself, is refused it.
  EXPECT_EQ(NameOf(*second), "R1");
  EXPECT_EQ(first->SetName(U("R1")), E_FAIL) << "on again: R1 is taken by the other one";
}

TEST_F(QAXCatalogDescriptionIdentityTest, TheAliasRenamesUnderTheRuleWithoutNotice) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Pins");
  Ref<QAXICatalogDescription> first = AddDescription(*chapter, "P1");
  Ref<QAXICatalogDescription> second = AddDescription(*chapter, "P2");
  Ref<QAXIAlias> alias = Ask<QAXIAlias>(second.get(), IID_QAXIAlias);
  ASSERT_TRUE(alias);
  // SetAlias is called without a result to check, so a refusal shows only in the alias that is
  // still P2 afterwards.
  alias->SetAlias(U("P1"));
  EXPECT_EQ(Text(alias->GetAlias()), "P2");
  alias->SetAlias(U("P3"));
  EXPECT_EQ(NameOf(*second), "P3");
  // A chapter's alias is its "Name"; without one, its feature name after the start-up prefix.
  Ref<QAXIAlias> chapterAlias = Ask<QAXIAlias>(chapter.get(), IID_QAXIAlias);
  ASSERT_TRUE(chapterAlias);
  EXPECT_EQ(Text(chapterAlias->GetAlias()), "Pins");
  chapterAlias->SetAlias(U("Dowels"));
  EXPECT_EQ(Text(chapterAlias->GetAlias()), "Dowels");
  // This object shows the case without a "Name": its feature name "QAXSU_Long pins" loses the six
  // characters of the prefix and reads "Long pins".
  Ref<QAXISpecObject> query = Make("QAXCatalogPersistentQuery", "QAXSU_Long pins");
  Ref<QAXIAlias> queryAlias = Ask<QAXIAlias>(query.get(), IID_QAXIAlias);
  ASSERT_TRUE(queryAlias);
  EXPECT_EQ(Text(queryAlias->GetAlias()), "Long pins");
}

TEST_F(QAXCatalogDescriptionIdentityTest, TheChapterOfDescriptionsDefaultValuesAndInstances) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Gears");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "G1");
  Ref<QAXISpecObject> values = kelvory::test::SingleFeature(chapter.get(), "DefaultValues");
  Ref<QAXISpecObject> described = Ask<QAXISpecObject>(description.get(), IID_QAXISpecObject);
  // An instance outside any list finds the chapter through the features it was made from.
  Ref<QAXISpecObject> loose(described->Instanciate(QAXUnicodeString(), _container.get()));
  // Created directly in the container with no chapter behind it, this feature supplies the row in
  // which the search must fail.
  Ref<QAXISpecObject> free(
      QAXSpecObjServices::CreateFreeFeature(_container.get(), "QAXCatalogDescription", U("Old")));
  ASSERT_TRUE(values && loose && free);
  struct Case {
    const char* what;
    QAXBaseUnknown* object;
    bool inChapter;
  } cases[] = {{"description", description.get(), true},
               {"default values", values.get(), true},
               {"loose instance", loose.get(), true},
               {"free feature", free.get(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<QAXICatalogDescription> asked = Describe(c.object);
    ASSERT_TRUE(asked);
    // Starts as null, so that held stays empty if the failing call leaves its output alone.
    QAXICatalogChapter* found = nullptr;
    EXPECT_EQ(asked->GetChapter(found), c.inChapter ? S_OK : E_FAIL);
    Ref<QAXICatalogChapter> held(found);
    // Implementations are compared because two interface pointers to one object may differ. A null
    // held makes the left side false, which is just what the free feature's row expects.
    EXPECT_EQ(held && held->GetImpl() == chapter->GetImpl(), c.inChapter);
    Ref<QAXICatalogChapter> second(asked->GetChapter());
    EXPECT_EQ(second != nullptr, c.inChapter);
  }
}

} // namespace
} // namespace kelvory::test::desc
