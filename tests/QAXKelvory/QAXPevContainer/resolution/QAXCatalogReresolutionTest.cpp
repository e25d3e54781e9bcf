// Re-resolving a member into a copy of its reference document: the checks reported to the
// session's reporter, and every link taken off written back when the copy cannot be made.
#include "FamilyUpdateFixture.h"
#include "QAXError.h"
#include "QAXFrmEditor.h"
#include "QAXFrmObjectEditor.h"
#include "QAXSession.h"

namespace kelvory::test::familyupdate {
namespace {

const char* const kBolts = "PartNumber;Size\nB-1;10\nB-2;12\n";

class ReresolutionTest : public FamilyUpdateTest {
protected:
  HRESULT Reresolve(QAXBaseUnknown* iDescription) {
    Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(iDescription);
    return side ? side->ResolvedDocumentFromDesignTable(1) : E_NOINTERFACE;
  }

  // The keys the session's reporter got, in order, each with its first parameter.
  static std::vector<std::string> Reported() {
    std::vector<std::string> keys;
    for (QAXError* error : QAXSession::GetPtrSession()->ListErrors())
      keys.push_back(std::string(error->GetMsgId().Str()) + ":" + Text(error->GetNLSParameter(1)));
    return keys;
  }

  static std::string LinkName(QAXBaseUnknown* iFeature, const char* iAttribute) {
    Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
    Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, iAttribute) : nullptr;
    _SEQUENCE_octet name;
    if (key)
      access->GetLinkName(key.get(), name);
    return std::string(reinterpret_cast<const char*>(name.get_buffer()), name.length());
  }
};

TEST_F(ReresolutionTest, OnlyAMemberIsReresolved) {
  Ref<QAXICatalogFamily> family = Build("Only", kBolts);
  ASSERT_TRUE(family);
  EXPECT_EQ(Reresolve(family.get()), E_FAIL);
  ASSERT_FALSE(Reported().empty());
  EXPECT_EQ(Reported().back().substr(0, 15), "NotAPartFamily:");
}

TEST_F(ReresolutionTest, AnOpenReferencePartRefusesAndChangesNothing) {
  Ref<QAXICatalogFamily> family = Build("Open", kBolts);
  ASSERT_TRUE(family);
  const std::string object = LinkName(family.get(), "ExternalObject");
  const std::string table = LinkName(family.get(), "linkWithDT");
  QAXFrmEditor* editor = new QAXFrmObjectEditor(_part); // kept by this test: no frame
  EXPECT_EQ(Reresolve(Member("B-1").get()), E_ABORT);
  ASSERT_FALSE(Reported().empty());
  EXPECT_EQ(Reported().back().substr(0, 9), "ERR_0008:");
  EXPECT_EQ(LinkName(family.get(), "ExternalObject"), object);
  EXPECT_EQ(LinkName(family.get(), "linkWithDT"), table);
  EXPECT_EQ(_part->IsOpen(), 1) << "not closed";
  EXPECT_EQ(editor->Close(), S_OK);
  editor->Release();
}

} // namespace
} // namespace kelvory::test::familyupdate
