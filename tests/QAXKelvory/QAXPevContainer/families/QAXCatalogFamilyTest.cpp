// The family interface of a family description: only the family answers it, its settings, its
// members and its design table.
#include "FamilyUpdateFixture.h"
#include "QAXListValQAXICatalogDescription_var.h"

namespace kelvory::test::familyupdate {
namespace {

TEST_F(FamilyUpdateTest, OnlyTheFamilyDescriptionAnswersTheFamilyInterface) {
  Ref<QAXICatalogFamily> family = Build("Iface", "PartNumber;Size\nI-1;1\nI-2;2\n");
  ASSERT_TRUE(family);
  // The condition is called directly and must agree with the interface query at the end: 1 for the
  // family, 0 for a member, and 0 for the chapter, which is no description.
  auto* preCond = LibraryFunction<PreCondFn>("_Z23QAXCatalogFamilyPreCondP14QAXBaseUnknown");
  Ref<QAXICatalogDescription> member = Member("I-1");
  EXPECT_EQ(preCond(family.get()), 1);
  EXPECT_EQ(preCond(member.get()), 0);
  EXPECT_EQ(preCond(_chapter.get()), 0);
  EXPECT_FALSE(Ask<QAXICatalogFamily>(member.get(), LibraryIID("IID_QAXICatalogFamily")));
}

TEST_F(FamilyUpdateTest, SettingsAreTheFamilysAndTheMembersInheritThem) {
  Ref<QAXICatalogFamily> family = Build("Settings", "PartNumber\nS-1\n");
  ASSERT_TRUE(family);
  for (QAXCatalogResolutionMode mode :
       {ResolutionRefused, ResolutionRequested, ResolutionDefault}) {
    ASSERT_EQ(family->SetResolutionMode(mode), S_OK);
    QAXCatalogResolutionMode read = ResolutionRefused;
    EXPECT_EQ(family->GetResolutionMode(read), S_OK);
    EXPECT_EQ(read, mode);
    // The member has no mode of its own, so it follows every change made on the family.
    EXPECT_EQ(ModeOf("S-1"), mode);
  }
  for (unsigned char flag : {1, 0}) {
    ASSERT_EQ(family->SetSyncResolvedOnlyOnDT(flag), S_OK);
    // Preset to 7, which is neither flag, so a call that leaves it unwritten is noticed.
    unsigned char read = 7;
    EXPECT_EQ(family->GetSyncResolvedOnlyOnDT(read), S_OK);
    EXPECT_EQ(read, flag);
  }
}

TEST_F(FamilyUpdateTest, MembersObjectAndDesignTable) {
  Ref<QAXICatalogFamily> family = Build("Parts", "PartNumber\nP-1\nP-2\n");
  ASSERT_TRUE(family);
  QAXListValQAXICatalogDescription_var* listed = nullptr;
  ASSERT_EQ(family->ListInstances(listed), S_OK);
  // ListInstances hands the list over to the caller, so it is owned here.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> members(listed);
  ASSERT_EQ(members->Size(), 2);
  EXPECT_EQ(NameOf((*members)[1]), "P-1");
  EXPECT_EQ(NameOf((*members)[2]), "P-2");

  QAXBaseUnknown* object = nullptr;
  EXPECT_EQ(family->GetObject(object), S_OK);
  ASSERT_NE(object, nullptr);
  object->Release();

  QAXIDesignTable* table = nullptr;
  EXPECT_EQ(family->GetDesignTable(table, 0), S_OK);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(SameObject(table, _table));
  table->Release();

  QAXIDesignTable* none = nullptr;
  // Null is refused with E_FAIL; a family's table can be exchanged but not taken away this way.
  EXPECT_EQ(family->SetDesignTable(none), E_FAIL);
  QAXIDesignTable_var other = Table("Other", "PartNumber\nO-1\n");
  QAXIDesignTable* given = other;
  ASSERT_EQ(family->SetDesignTable(given), S_OK);
  // The old pointer has already been released. It is emptied so that a failing call cannot lead to
  // a second release below.
  table = nullptr;
  EXPECT_EQ(family->GetDesignTable(table, 0), S_OK);
  EXPECT_TRUE(SameObject(table, other));
  if (table)
    table->Release();
}

TEST_F(FamilyUpdateTest, ATableWithoutSheetIsHandedOutWithSFalse) {
  Ref<QAXICatalogFamily> family = Build("Gone", "PartNumber\nG-1\n");
  ASSERT_TRUE(family);
  // The sheet is deleted from disk while the table object stays in its document.
  std::filesystem::remove(_path);
  QAXIDesignTable* table = nullptr;
  // S_FALSE still counts as success for SUCCEEDED, so a caller that needs the sheet has to compare
  // with S_OK. The table comes with a reference in this case too.
  EXPECT_EQ(family->GetDesignTable(table, 0), S_FALSE);
  EXPECT_NE(table, nullptr);
  if (table)
    table->Release();
  // Neither update can read rows now. Both fail and leave the member, instead of treating its row
  // as gone and removing it.
  EXPECT_EQ(UpdateFamily(family.get()), E_FAIL);
  EXPECT_EQ(UpdateMember("G-1"), E_FAIL);
  EXPECT_EQ(Members(*_chapter), (std::vector<std::string>{"G-1"}));
}

} // namespace
} // namespace kelvory::test::familyupdate
