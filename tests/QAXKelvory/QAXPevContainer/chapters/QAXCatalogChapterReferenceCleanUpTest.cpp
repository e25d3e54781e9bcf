// Removing a description whose private side reports its family type: the feature it was made
// from goes with its last instance, unless the type is a description reference or the report
// fails. The private side is a stand-in answering a type set by the test.
#include "CatalogInterfaceDoubles.h"
#include "ChapterContentsFixture.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXICatalogDescriptionPrivate.h"

namespace kelvory::test::chaptercontents {

struct FamilyAnswer {
  HRESULT result = E_FAIL;
  int type = DescriptionInstance;
};
// The answer of every stand-in private side, set by each test.
FamilyAnswer gFamilyAnswer;

class StandInPrivateSide : public DescriptionPrivateDouble {
  QAXDeclareClass;

public:
  HRESULT GetFamilyType(int& oType) override {
    oType = gFamilyAnswer.type;
    return gFamilyAnswer.result;
  }
  HRESULT GetPointedObject(QAXBaseUnknown*& oObject) override {
    oObject = nullptr;
    return E_NOTIMPL;
  }

protected:
  ~StandInPrivateSide() override = default;
};

QAXImplementClass(StandInPrivateSide, 4, QAXBaseUnknown, "QAXCatalogDescription", "KelvoryTests");

namespace {

QAXBaseUnknown* CreatePrivateSide(QAXBaseUnknown* iObject, QAXBaseUnknown*) {
  return ToCreateBOA(iObject, StandInPrivateSide::MetaObject(), IID_QAXBaseUnknown,
                     &StandInPrivateSide::CreateItself);
}

struct CleanUpCase {
  const char* what;
  FamilyAnswer answer;
  int members;
  bool referenceGoes;
};

class ReferenceCleanUpTest : public ChapterContentsTest,
                             public ::testing::WithParamInterface<CleanUpCase> {
protected:
  void SetUp() override {
    ChapterContentsTest::SetUp();
    auto* accessor =
        LibraryFunction<const QAXMetaClass*()>("_ZN29QAXICatalogDescriptionPrivate10MetaObjectEv");
    ASSERT_TRUE(accessor);
    _row = std::make_unique<QAXFillDictionary>(StandInPrivateSide::MetaObject(), accessor(),
                                               &CreatePrivateSide, nullptr, 1);
  }
  void TearDown() override {
    _row.reset();
    ChapterContentsTest::TearDown();
  }
  std::unique_ptr<QAXFillDictionary> _row;
};

// The family's own default values are kept by the chapter; its members are instances of them.
TEST_P(ReferenceCleanUpTest, TheReferenceGoesWithItsLastInstanceForTheRightAnswer) {
  const CleanUpCase& row = GetParam();
  gFamilyAnswer = row.answer;
  Ref<QAXICatalogChapter> chapter = MakeChapter("Family");
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  Ref<QAXISpecObject> family(values->Instanciate(QAXUnicodeString(""), _container.get()));
  SetFeature(chapter.get(), "ListDefaultValues", family.get());
  // The library's own private side answers before the stand-in: a member is a family member
  // when its family holds a design-table link.
  if (row.answer.result == S_OK && row.answer.type == FamilyInstance) {
    Ref<QAXISpecAttrKey> link(family->AddAttribute("linkWithDT", 24));
    Ref<QAXISpecAttrAccess> familyAccess = AccessOf(family.get());
    ASSERT_TRUE(link && familyAccess);
    const char name[] = "table";
    familyAccess->SetLinkName(link.get(), _SEQUENCE_octet(name, sizeof name - 1));
  }
  std::vector<Ref<QAXISpecObject>> members;
  for (int i = 0; i < row.members; ++i) {
    members.emplace_back(family->Instanciate(QAXUnicodeString(""), _container.get()));
    SetFeature(chapter.get(), "Descriptions", members.back().get());
  }
  SetInteger(chapter.get(), "numberOfDescriptions", row.members);

  Ref<QAXICatalogDescription> member =
      Ask<QAXICatalogDescription>(members[0].get(), *_descriptionIID);
  ASSERT_TRUE(member);
  EXPECT_EQ(chapter->RemoveDescription(member.get()), S_OK) << row.what;
  EXPECT_EQ(Count(*chapter), row.members - 1) << row.what;
  EXPECT_EQ(FeaturesOf(chapter.get(), "ListDefaultValues").empty(), row.referenceGoes) << row.what;
  // The chapter's own default values never go.
  EXPECT_TRUE(SingleFeature(chapter.get(), "DefaultValues")) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ReferenceCleanUpTest,
    ::testing::Values(CleanUpCase{"member", {S_OK, FamilyInstance}, 1, true},
                      // The library's side answers E_FAIL for an instance without link.
                      CleanUpCase{"plain instance", {S_OK, DescriptionInstance}, 1, false},
                      CleanUpCase{"another member left", {S_OK, FamilyInstance}, 2, false},
                      CleanUpCase{"description reference", {S_OK, DescriptionReference}, 1, false},
                      CleanUpCase{"not a family", {E_FAIL, FamilyInstance}, 1, false},
                      CleanUpCase{"S_FALSE", {S_FALSE, FamilyInstance}, 1, false}));

} // namespace
} // namespace kelvory::test::chaptercontents
