// Resolving family members from their design-table row: through their own family under the
// locked scope, through a given family, and the member's update from its row.
#include <filesystem>

#include "FamilyUpdateFixture.h"
#include "QAXDiaNoEngine.h"
#include "QAXError.h"
#include "QAXFepSheet.h"
#include "QAXFrmEditor.h"
#include "QAXFrmObjectEditor.h"
#include "QAXSession.h"

namespace kelvory::test::familyupdate {
namespace {

// Runs resolving and updating of family members against a table file that is changed under them.
// The tests build a family from this table, usually rewrite or delete the file, and then call
// ResolveDescription, ResolveFromDesignTable or UpdateFromDesignTable on a member's private
// interface. Outcomes are read in three places: the returned HRESULT, the cell values the members
// hold afterwards, and the errors kept by the session. The order matters, because the members take
// their starting values in Build and a later change of the file reaches them through the call
// under test.
const char* const kBolts = "PartNumber;Size;Length\nB-1;10;20\nB-2;12;25\nB-3;14;30\n";

class ResolutionTest : public FamilyUpdateTest {
protected:
  Ref<QAXICatalogDescriptionPrivate> SideOf(const std::string& iName) {
    Ref<QAXICatalogDescription> member = Member(iName);
    return DescriptionPrivateOf(member.get());
  }

  // The session reporter's errors of that key.
  static std::vector<QAXError*> Reported(const char* iKey) {
    // The callers read the errors through these pointers and release none of them.
    std::vector<QAXError*> found;
    for (QAXError* error : QAXSession::GetPtrSession()->ListErrors())
      if (error && error->GetMsgId() == iKey)
        found.push_back(error);
    return found;
  }
};

TEST_F(ResolutionTest, ResolvingTakesTheRowUnlessTheMemberRefusesIt) {
  const std::pair<QAXCatalogResolutionMode, const char*> cases[] = {
      {ResolutionDefault, "21"}, {ResolutionRequested, "21"}, {ResolutionRefused, "20"}};
  Ref<QAXICatalogFamily> family = Build("Bolts", kBolts);
  ASSERT_TRUE(family);
  for (const auto& [mode, length] : cases) {
    SCOPED_TRACE(int(mode));
    // The three rounds share one family, so the file and the member's Length first go back to 20.
    // Without that, the 21 taken in the second round would still be there in the refused round,
    // which expects 20.
    Rewrite(kBolts);
    ASSERT_EQ(Member("B-1")->SetValue("Length", "20"), S_OK);
    SetModes("B-1", mode, 0);
    Rewrite("PartNumber;Size;Length\nB-1;10;21\nB-2;12;25\nB-3;14;30\n");
    EXPECT_EQ(SideOf("B-1")->ResolveDescription(0), S_OK);
    EXPECT_EQ(Value("B-1", "Length"), length);
    EXPECT_EQ(Value("B-2", "Length"), "25") << "other members are left";
  }
}

TEST_F(ResolutionTest, AGivenFamilyResolvesItsMemberFromTheRowOfItsPartNumber) {
  Ref<QAXICatalogFamily> family = Build("Given", kBolts);
  ASSERT_TRUE(family);
  // B-3 now stands in the second row and B-2 has none, so a lookup by position would miss. B-3
  // gets 15 and 31 through its part number, while B-1 keeps Size 10 although its row says 11.
  Rewrite("PartNumber;Size;Length\nB-1;11;20\nB-3;15;31\n");
  QAXICatalogFamily* given = family.get();
  EXPECT_EQ(SideOf("B-3")->ResolveFromDesignTable(given), S_OK);
  EXPECT_EQ(Value("B-3", "Size"), "15");
  EXPECT_EQ(Value("B-3", "Length"), "31");
  EXPECT_EQ(Value("B-1", "Size"), "10");

  EXPECT_EQ(SideOf("B-2")->ResolveFromDesignTable(given), E_FAIL);
  EXPECT_EQ(Value("B-2", "Length"), "25");
  std::vector<QAXError*> errors = Reported("NoRowWithPartNumber");
  ASSERT_EQ(errors.size(), 1u);
  ASSERT_EQ(errors[0]->GetNLSParameterCount(), 3);
  EXPECT_EQ(Text(errors[0]->GetNLSParameter(1)), "B-2");
  EXPECT_EQ(Text(errors[0]->GetNLSParameter(3)), "B-2");

  // Neither the family itself nor a missing family resolves.
  Ref<QAXICatalogDescriptionPrivate> familySide = DescriptionPrivateOf(family.get());
  EXPECT_EQ(familySide->ResolveFromDesignTable(given), E_FAIL);
  QAXICatalogFamily* none = nullptr;
  EXPECT_EQ(SideOf("B-1")->ResolveFromDesignTable(none), E_FAIL);
}

TEST_F(ResolutionTest, AMissingTableIsReportedEvenThoughTheFamilyIsReadAgain) {
  Ref<QAXICatalogFamily> family = Build("Missing", kBolts);
  ASSERT_TRUE(family);
  std::filesystem::remove(_path);
  // Drops whatever Build left behind, so the error read below belongs to this resolve.
  QAXError::ClearLastError();
  EXPECT_TRUE(FAILED(SideOf("B-1")->ResolveDescription(0)));
  QAXError* last = QAXError::QAXGetLastError();
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->GetMsgId() == "DesignTableFound.ErrorMessage");
  last->Release();
  EXPECT_EQ(Value("B-1", "Length"), "20");
}

TEST_F(ResolutionTest, TheLockedScopeIsClosedOnEveryWayOut) {
  Ref<QAXICatalogFamily> family = Build("Locked", kBolts);
  ASSERT_TRUE(family);
  QAXFrmEditor* editor = new QAXFrmObjectEditor(_doc);
  editor->Activate();
  Ref<QAXICatalogDescriptionPrivate> familySide = DescriptionPrivateOf(family.get());
  EXPECT_EQ(familySide->ResolveDescription(0), E_FAIL) << "the family is no member";
  EXPECT_EQ(familySide->UpdateFromDesignTable(), E_FAIL);
  // Two refusals and one success come before the counters are read, so a lock left behind by any
  // of the three calls shows as a count other than 0.
  EXPECT_EQ(SideOf("B-1")->ResolveDescription(0), S_OK);
  EXPECT_EQ(editor->GetNoEngine()->GetLockCount(), 0);
  EXPECT_EQ(QAXFepSheet::GetForceMemoryCleanAtRemove(), 0);
  QAXFrmEditor::SetCurrentEditor(nullptr);
  editor->Shut();
  editor->Release();
}

TEST_F(ResolutionTest, AMembersUpdateRemovesItWhenItsRowIsGone) {
  Ref<QAXICatalogFamily> family = Build("Gone", kBolts);
  ASSERT_TRUE(family);
  Rewrite("PartNumber;Size;Length\nB-1;10;20\nB-2;12;25\n");
  // E_FAIL here means there was nothing to update: B-2's row is unchanged. For B-3, whose row is
  // gone, success means the member was removed.
  EXPECT_EQ(SideOf("B-2")->UpdateFromDesignTable(), E_FAIL) << "up to date";
  EXPECT_EQ(SideOf("B-3")->UpdateFromDesignTable(), S_OK);
  EXPECT_EQ(Members(*_chapter), (std::vector<std::string>{"B-1", "B-2"}));
}

} // namespace
} // namespace kelvory::test::familyupdate
