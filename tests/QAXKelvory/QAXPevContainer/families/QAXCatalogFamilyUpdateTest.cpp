// Bringing a family in line with its rewritten design table: members kept, re-resolved, added
// and removed, values compared after their type's conversion, the resolve column.
#include "FamilyUpdateFixture.h"

namespace kelvory::test::familyupdate {
namespace {

// Shared starting table. The tests rewrite single rows of it, so their expectations depend on
// these values.
const char* const kBolts = "PartNumber;Size;Length\nB-1;10;20\nB-2;12;25\nB-3;14;30\n";

TEST_F(FamilyUpdateTest, TheFamilyKeepsAndAddsMembersAndTheMemberServiceRemovesTheGoneOnes) {
  Ref<QAXICatalogFamily> family = Build("Bolts", kBolts);
  ASSERT_TRUE(family);
  // B-2 changed, B-3 gone, B-4 new.
  Rewrite("PartNumber;Size;Length\nB-1;10;20\nB-2;12;99\nB-4;16;40\n");
  EXPECT_EQ(UpdateFamily(family.get()), S_OK);
  EXPECT_EQ(Members(*_chapter), (std::vector<std::string>{"B-1", "B-2", "B-3", "B-4"}))
      << "rows are walked, not members: B-3 stays";
  EXPECT_EQ(Value("B-2", "Length"), "25") << "an unresolved member of mode 0 is not rewritten";
  EXPECT_EQ(Value("B-4", "Size"), "16") << "a new member gets its row";
  EXPECT_EQ(Value("B-4", "Length"), "40");

  // The member service starts from the member and looks for its row. B-3 has none any more, so it
  // is removed, and that counts as success.
  EXPECT_EQ(UpdateMember("B-3"), S_OK);
  EXPECT_EQ(Members(*_chapter), (std::vector<std::string>{"B-1", "B-2", "B-4"}));
  // E_FAIL is also the answer when there was nothing to do, so it does not have to mean a fault.
  EXPECT_EQ(UpdateMember("B-1"), E_FAIL) << "up to date: nothing changed";
  EXPECT_EQ(UpdateFamily(family.get()), S_OK);
  EXPECT_EQ(Members(*_chapter), (std::vector<std::string>{"B-1", "B-2", "B-4"}))
      << "a second update adds nothing";
}

// Which members one update re-resolves: by mode, computed state, flag and a changed row.
TEST_F(FamilyUpdateTest, AMemberIsReresolvedByItsModeStateAndFlag) {
  struct Case {
    QAXCatalogResolutionMode mode;
    bool resolved;
    unsigned char sync;
    bool changed;
    HRESULT expected;
  };
  // Refused is never re-resolved. Default is re-resolved only when the member was resolved before,
  // requested even when it was not. With sync set, an unchanged row stops both: the sixth case
  // fails, and the seventh differs from it just by its changed row.
  const Case cases[] = {
      {ResolutionDefault, false, 0, true, E_FAIL},
      {ResolutionRequested, false, 0, true, kReresolved},
      {ResolutionRefused, true, 0, true, E_FAIL},
      {ResolutionDefault, true, 0, true, kReresolved},
      {ResolutionDefault, true, 0, false, kReresolved},
      {ResolutionDefault, true, 1, false, E_FAIL},
      {ResolutionDefault, true, 1, true, kReresolved},
      {ResolutionRequested, false, 0, false, kReresolved},
      {ResolutionDefault, false, 0, false, E_FAIL},
      {ResolutionRequested, false, 1, false, E_FAIL},
  };
  Ref<QAXICatalogFamily> family = Build("Modes", kBolts);
  ASSERT_TRUE(family);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " resolved " << c.resolved << " sync "
                                      << int(c.sync) << " changed " << c.changed);
    // The order matters. An earlier case may have written 21, so table and value go back to 20
    // first; then mode and state are set, and only then is the row changed. Otherwise a case would
    // start with a difference it does not ask for.
    Rewrite(kBolts);
    ASSERT_EQ(Member("B-1")->SetValue("Length", "20"), S_OK);
    SetModes("B-1", c.mode, c.sync);
    if (c.resolved)
      MarkResolved("B-1");
    EXPECT_EQ(StateOf("B-1") != NotComputed, c.resolved);
    if (c.changed)
      Rewrite("PartNumber;Size;Length\nB-1;10;21\nB-2;12;25\nB-3;14;30\n");
    EXPECT_EQ(UpdateMember("B-1"), c.expected);
    // In the second case the row is changed and taken, giving 21. In the fifth the member is
    // re-resolved from an unchanged row and keeps 20. In the first the row says 21 but nothing is
    // re-resolved, so 20 stays.
    EXPECT_EQ(Value("B-1", "Length"), c.expected == kReresolved && c.changed ? "21" : "20")
        << "only a re-resolution takes the row";
    // A re-resolution points the member at its resolved part: the next case starts unresolved.
    {
      Ref<QAXICatalogDescription> member = Member("B-1");
      Ref<QAXISpecAttrAccess> access = AccessOf(member.get());
      Ref<QAXISpecAttrKey> key = KeyOf(*access, "ExternalObject");
      access->Unset(key.get());
    }
  }
}

TEST_F(FamilyUpdateTest, CellsCompareAfterTheKeywordTypesConversion) {
  Ref<QAXICatalogFamily> family =
      Build("Reals", "PartNumber;Size\nR-1;10\nR-2;10.5\n", ResolutionDefault, 1);
  ASSERT_TRUE(family);
  MarkResolved("R-1");
  // Resolved, re-resolved only on a difference: the answer tells whether one was found.
  const std::pair<const char*, HRESULT> cells[] = {{"10", E_FAIL},
                                                   {"10.0", E_FAIL},
                                                   {"10.000", E_FAIL},
                                                   {"11", kReresolved},
                                                   {"10.01", kReresolved}};
  for (const auto& [cell, expected] : cells) {
    Rewrite(std::string("PartNumber;Size\nR-1;") + cell + "\nR-2;10.5\n");
    EXPECT_EQ(UpdateMember("R-1"), expected) << cell;
  }
  EXPECT_EQ(std::vector<std::string>(Members(*_chapter)), (std::vector<std::string>{"R-1", "R-2"}));
  EXPECT_FALSE(Ref<QAXICatalogKeyword>(_chapter->FindKeyword("Size_CompWithDTValue")))
      << "the temporary keyword goes again";
}

TEST_F(FamilyUpdateTest, AColumnThatCannotBeReadIsSkipped) {
  Ref<QAXICatalogFamily> family =
      Build("Extra", "PartNumber;Length\nU-1;20\n", ResolutionDefault, 1);
  ASSERT_TRUE(family);
  MarkResolved("U-1");
  // "Extra" has no keyword: the member has no value for it, and the walk goes on to Length.
  Rewrite("PartNumber;Extra;Length\nU-1;x;20\n");
  // Failing here shows that the unreadable column is not itself counted as a difference.
  EXPECT_EQ(UpdateMember("U-1"), E_FAIL);
  Rewrite("PartNumber;Extra;Length\nU-1;x;99\n");
  // Length stands after Extra, so finding 99 proves that the walk did not end at the skipped
  // column.
  EXPECT_EQ(UpdateMember("U-1"), kReresolved);
}

TEST_F(FamilyUpdateTest, TheResolveColumnSetsTheModeWhenTheColumnsBeforeItAgree) {
  Ref<QAXICatalogFamily> family = Build(
      "Resolve", "PartNumber;Size;QAXCatalog_ResolveDescription\nQ-1;10;t\nQ-2;12;\nQ-3;14;true\n");
  ASSERT_TRUE(family);
  ASSERT_EQ(ModeOf("Q-1"), ResolutionRequested);
  ASSERT_EQ(ModeOf("Q-3"), ResolutionRequested);
  // Columns are compared from left to right. Q-1 and Q-2 agree in Size, so their resolve cells are
  // reached and applied. Q-3 goes from 14 to 15, which ends its walk before the f is read. Q-4 and
  // Q-5 are new rows.
  Rewrite("PartNumber;Size;QAXCatalog_ResolveDescription\n"
          "Q-1;10;false\nQ-2;12;true\nQ-3;15;f\nQ-4;16;F\nQ-5;17;\n");
  UpdateFamily(family.get());
  EXPECT_EQ(ModeOf("Q-1"), ResolutionRefused);
  EXPECT_EQ(ModeOf("Q-2"), ResolutionRequested);
  EXPECT_EQ(ModeOf("Q-3"), ResolutionRequested) << "Size differs first: the walk ended there";
  EXPECT_EQ(ModeOf("Q-4"), ResolutionRefused) << "a new member takes its row's mode";
  // An empty cell gives the new member no mode of its own, so it reads the family's.
  EXPECT_EQ(ModeOf("Q-5"), ResolutionDefault);
  EXPECT_EQ(Value("Q-3", "Size"), "15") << "of mode 1 and changed: re-resolved from its row";
}

TEST_F(FamilyUpdateTest, TablesThatCannotServeChangeNothing) {
  Ref<QAXICatalogFamily> family = Build("Faults", kBolts);
  ASSERT_TRUE(family);
  const std::vector<std::string> before = Members(*_chapter);
  const char* const texts[] = {
      "PartNumber;Size;Length\n",    // the header only
      "Code;Size;Length\nC-1;1;2\n", // no part numbers
  };
  // A table without rows or without part numbers must not be taken as "every member is gone".
  for (const char* text : texts) {
    Rewrite(text);
    UpdateFamily(family.get());
    EXPECT_EQ(Members(*_chapter), before) << text;
  }
  // The loop ended with the table that lacks part numbers, so the header-only one is written again
  // before its result is checked.
  Rewrite("PartNumber;Size;Length\n");
  EXPECT_EQ(UpdateFamily(family.get()), E_FAIL) << "no row";
  EXPECT_EQ(UpdateFamily(nullptr), E_FAIL);
}

TEST_F(FamilyUpdateTest, UpdatingTheChaptersFamiliesUpdatesEach) {
  Ref<QAXICatalogFamily> family = Build("Chapter", kBolts);
  ASSERT_TRUE(family);
  Rewrite("PartNumber;Size;Length\nB-1;10;20\nB-5;18;50\n");
  EXPECT_EQ(PrivateOf(_chapter.get())->UpdateFamilies(nullptr), S_OK);
  // The chapter-wide update follows the same rule as a single family: B-5 is added, while B-2 and
  // B-3 stay although their rows are gone.
  EXPECT_EQ(Members(*_chapter), (std::vector<std::string>{"B-1", "B-2", "B-3", "B-5"}));
  EXPECT_EQ(Value("B-5", "Length"), "50");
}

} // namespace
} // namespace kelvory::test::familyupdate
