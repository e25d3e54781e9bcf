// A chapter as a knowledge instance: its keywords as attributes of the description under the
// cursor, and the cursor itself (reached on the extension behind QAXIInstance).
#include "QAXAttributeInfos.h"
#include "QAXGlobalFunctions.h"
#include "QAXIAttributesDescription.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepType.h"
#include "QAXIInstance.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXParmDictionary.h"
#include "QueriesFixture.h"

namespace kelvory::test::queries {
namespace {

class InstanceTest : public QueriesTest {
protected:
  Ref<QAXIInstance> InstanceOf(QAXICatalogChapter& iChapter) {
    void* found = nullptr;
    iChapter.QueryInterface(IID_QAXIInstance, &found);
    return Ref<QAXIInstance>(static_cast<QAXIInstance*>(found));
  }
  int Cursor(QAXIInstance& iInstance, const char* iMember) {
    auto* move = LibraryFunction<int(QAXBaseUnknown*)>(iMember);
    return move ? move(iInstance.GetTiedObject()) : -1;
  }
  int First(QAXIInstance& iInstance) {
    return Cursor(iInstance, "_ZN27QAXCatalogChapterExtForExpr20GoToFirstDescriptionEv");
  }
  int Next(QAXIInstance& iInstance) {
    return Cursor(iInstance, "_ZN27QAXCatalogChapterExtForExpr19GoToNextDescriptionEv");
  }
  int GoTo(QAXIInstance& iInstance, QAXBaseUnknown* iObject) {
    auto* go = LibraryFunction<int(QAXBaseUnknown*, QAXBaseUnknown*)>(
        "_ZN27QAXCatalogChapterExtForExpr15GoToDescriptionEP14QAXBaseUnknown");
    return go ? go(iInstance.GetTiedObject(), iObject) : -1;
  }
  // The value text of an attribute of the current description; "<null>" without value.
  static std::string Read(QAXIInstance& iInstance, const char* iName) {
    Ref<QAXIValue> value(iInstance.GetValue(iName));
    return value ? value->AsString().ToUTF8() : "<null>";
  }
  // A parameter of the volatile factory holding iValue.
  static Ref<QAXIFepParm> Volatile(int iValue) {
    QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
    QAXIFepParmFactory_var parms(factory);
    factory->Release();
    return Ref<QAXIFepParm>(parms->CreateInteger("v", iValue));
  }
};

TEST_F(InstanceTest, TheCursorWalksTheDescriptionsAndDropsTheListAtTheEnd) {
  Ref<QAXIInstance> x = InstanceOf(*_screws);
  ASSERT_TRUE(x);
  EXPECT_EQ(Read(*x, "Size"), "<null>") << "no current description yet";
  EXPECT_EQ(First(*x), 1);
  Names seen = {Read(*x, "Size")};
  for (int expected = 2; expected <= 5; ++expected) {
    EXPECT_EQ(Next(*x), expected);
    seen.push_back(Read(*x, "Size"));
  }
  EXPECT_EQ(seen, (Names{"3", "4", "5", "6", "<null>"}));
  EXPECT_EQ(Next(*x), 0);
  EXPECT_EQ(Read(*x, "Size"), "<null>");
  EXPECT_EQ(Next(*x), 0);
}

TEST_F(InstanceTest, AChapterWithoutDescriptionsHasNoCurrentDescription) {
  Ref<QAXICatalogChapter> empty = NewChapter("Empty", true);
  AddKeyword(*empty, "Size", "Integer");
  Ref<QAXIInstance> x = InstanceOf(*empty);
  ASSERT_TRUE(x);
  EXPECT_EQ(First(*x), 0);
  EXPECT_EQ(Next(*x), 0);
  EXPECT_EQ(Read(*x, "Size"), "<null>");
}

TEST_F(InstanceTest, GoToDescriptionFindsTheFeatureOrKeepsTheCurrentDescription) {
  Ref<QAXIInstance> x = InstanceOf(*_screws);
  ASSERT_TRUE(x);
  Ref<QAXICatalogDescription> m5 = DescriptionNamed(*_screws, "M5");
  EXPECT_EQ(GoTo(*x, m5.get()), 3);
  EXPECT_EQ(Read(*x, "Material"), "Steel");
  // Not a feature: nothing changes.
  Ref<QAXIFepParm> notAFeature = Volatile(1);
  EXPECT_EQ(GoTo(*x, notAFeature.get()), 0);
  EXPECT_EQ(Read(*x, "Size"), "5");
  // A description of another chapter: the new list stays, the current description too, and the
  // next move starts from the list's beginning.
  Ref<QAXICatalogDescription> n8 = DescriptionNamed(*_nuts, "N8");
  EXPECT_EQ(GoTo(*x, n8.get()), 0);
  EXPECT_EQ(Read(*x, "Size"), "5");
  EXPECT_EQ(Next(*x), 1);
  EXPECT_EQ(Read(*x, "Size"), "3");
}

TEST_F(InstanceTest, TheCurrentDescriptionOutlivesTheListItCameFrom) {
  Ref<QAXIInstance> x = InstanceOf(*_screws);
  ASSERT_TRUE(x);
  ASSERT_EQ(GoTo(*x, DescriptionNamed(*_screws, "M5").get()), 3);
  // A change of the chapter makes the next move take a new list; a move that finds nothing drops
  // the one the current description was found in, and the description stays readable.
  ASSERT_TRUE(AddDescription(*_screws, "M12"));
  EXPECT_EQ(GoTo(*x, DescriptionNamed(*_nuts, "N8").get()), 0);
  EXPECT_EQ(Read(*x, "Size"), "5");
  EXPECT_EQ(Next(*x), 1);
  EXPECT_EQ(Read(*x, "Size"), "3");
  for (int expected = 2; expected <= 6; ++expected)
    EXPECT_EQ(Next(*x), expected);
  EXPECT_EQ(Read(*x, "Size"), "<null>") << "the new description has no size";
  EXPECT_EQ(Next(*x), 0);
}

TEST_F(InstanceTest, ValuesComeAsTheKeywordTypeSays) {
  Ref<QAXIInstance> x = InstanceOf(*_screws);
  ASSERT_TRUE(x);
  Ref<QAXICatalogDescription> m4 = DescriptionNamed(*_screws, "M4");
  ASSERT_EQ(GoTo(*x, m4.get()), 2);
  const struct {
    const char* keyword;
    QAXIFepType* type;
    double real;
  } cases[] = {{"Size", QAXParmDictionary::IntegerType, 4.0},
               {"Ratio", QAXParmDictionary::RealType, 1.5},
               // A magnitude is a plain real in its storage unit.
               {"Diameter", QAXParmDictionary::RealType, 0.004},
               {"Coated", QAXParmDictionary::BooleanType, 0.0},
               {"Material", QAXParmDictionary::StringType, 0.0}};
  for (const auto& c : cases) {
    Ref<QAXIValue> value(x->GetValue(c.keyword));
    ASSERT_TRUE(value) << c.keyword;
    Ref<QAXIFepType> type(value->GetType());
    EXPECT_EQ(type.get(), c.type) << c.keyword;
    EXPECT_DOUBLE_EQ(value->AsReal(), c.real) << c.keyword;
  }
  Ref<QAXIValue> coated(x->GetValue("Coated"));
  EXPECT_EQ(coated->AsBoolean(), QAXFep::False);
  EXPECT_EQ(Read(*x, "Material"), "Brass");
  EXPECT_EQ(x->GetValue("Pitch"), nullptr);
}

TEST_F(InstanceTest, AKeywordIsFoundByEitherNameAndReadUnderItsOwn) {
  Ref<QAXICatalogKeyword> ratio(_screws->FindKeyword("Ratio"));
  ASSERT_TRUE(ratio);
  ASSERT_EQ(_screws->RenameKeyword(ratio.get(), "Slenderness"), S_OK);
  Ref<QAXIInstance> x = InstanceOf(*_screws);
  ASSERT_EQ(GoTo(*x, DescriptionNamed(*_screws, "M6 nylon").get()), 4);
  EXPECT_EQ(Read(*x, "Slenderness"), "2.5");
  EXPECT_EQ(Read(*x, "Ratio"), "2.5");
  EXPECT_EQ(Run(_screws.get(), "(x.\"Slenderness\">2.0)", 0), Names{"M6 nylon"});

  void* found = nullptr;
  ASSERT_EQ(_screws->QueryInterface(IID_QAXIAttributesDescription, &found), S_OK);
  Ref<QAXIAttributesDescription> attributes(static_cast<QAXIAttributesDescription*>(found));
  QAXAttributeInfos* info = nullptr;
  EXPECT_EQ(attributes->FindByName("Slenderness", info), S_OK);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetName().ToUTF8(), "Slenderness");
  EXPECT_EQ(info->GetShownName().ToUTF8(), "Slenderness");
  EXPECT_TRUE(info->IsVisible());
  // A name of no keyword leaves the description given as it was.
  QAXAttributeInfos* kept = info;
  EXPECT_EQ(attributes->FindByName("Pitch", info), E_FAIL);
  EXPECT_EQ(info, kept);
  delete info;
}

TEST_F(InstanceTest, SetValueWritesTheCurrentDescriptionAndAnswersItsSetter) {
  Ref<QAXIInstance> x = InstanceOf(*_screws);
  Ref<QAXIFepParm> seven = Volatile(7);
  Ref<QAXIValue> value(seven->GetValue());
  ASSERT_TRUE(value);
  EXPECT_EQ(x->SetValue("Size", value.get()), E_FAIL) << "no current description";
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  ASSERT_EQ(GoTo(*x, m3.get()), 1);
  EXPECT_EQ(x->SetValue("Size", value.get()), S_OK);
  int size = 0;
  EXPECT_EQ(m3->GetInteger("Size", size), S_OK);
  EXPECT_EQ(size, 7);
  EXPECT_EQ(x->SetValue("Pitch", value.get()), E_FAIL);
  // A string keyword takes the text of the value.
  EXPECT_EQ(x->SetValue("Material", value.get()), S_OK);
  EXPECT_EQ(Read(*x, "Material"), "7");

  // A description whose value records are gone cannot store the value: the failure is answered.
  void* found = nullptr;
  ASSERT_EQ(m3->QueryInterface(IID_QAXISpecAttrAccess, &found), S_OK);
  Ref<QAXISpecAttrAccess> access(static_cast<QAXISpecAttrAccess*>(found));
  Ref<QAXISpecAttrKey> values(access->GetAttrKey("KeywordsValues"));
  ASSERT_TRUE(values);
  while (access->GetListSize(values.get()) > 0)
    ASSERT_EQ(access->RemovePosition(values.get(), 1), S_OK);
  EXPECT_TRUE(FAILED(x->SetValue("Size", value.get())));
}

TEST_F(InstanceTest, TheTypeExistsOnlyDuringAQuery) {
  Ref<QAXIInstance> x = InstanceOf(*_screws);
  EXPECT_EQ(x->Type(), nullptr);
}

} // namespace
} // namespace kelvory::test::queries
