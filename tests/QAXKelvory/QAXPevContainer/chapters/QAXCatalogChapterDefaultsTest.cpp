// Default values of a chapter's keywords: held by the keyword's parameter and in the default
// values, in the value feature (version 7) or in an attribute named after the keyword (older
// catalogs); computed keywords; storage of renamed keywords; a missing storage changes nothing.
#include "ChapterContentsFixture.h"
#include "QAXIFepRelation.h"
#include "QAXIFepRelationFactory.h"

namespace kelvory::test::chaptercontents {
namespace {

using QAXCatalogChapterDefaultsTest = ChapterContentsTest;

// Where the default value of iKeyword is kept, as text (or "<none>").
std::string StoredText(QAXICatalogChapter& iChapter, const char* iKeyword, const char* iAttr,
                       int iKind) {
  // Reads the stored attribute directly instead of through the chapter's own methods, so the tests
  // can tell what is really written from what GetDefaultValue answers.
  Ref<QAXISpecObject> values = SingleFeature(&iChapter, "DefaultValues");
  Ref<QAXISpecObject> holder;
  // With iAttr given, the value sits in a feature of its own, found in the KeywordsValues list by
  // the keyword's name. With null, it sits on the default values themselves, in an attribute named
  // after the keyword.
  if (iAttr) {
    for (Ref<QAXISpecObject>& value : FeaturesOf(values.get(), "KeywordsValues"))
      if (Text(value->GetName()) == iKeyword)
        holder = std::move(value);
  } else {
    // Passes the reference from one owner to the other, so values is empty afterwards.
    holder.reset(values.release());
    iAttr = iKeyword;
  }
  Ref<QAXISpecAttrAccess> access = AccessOf(holder.get());
  Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, iAttr) : nullptr;
  if (!key || !access->IsValuated(key.get()))
    return "<none>";
  // The kind picks the typed getter: 18 reads a string, 7 a real and 8 a boolean. Any other kind,
  // such as the 28 used in the table below, is read as an integer.
  switch (iKind) {
  case 18:
    return Text(access->GetString(key.get()));
  case 7:
    // std::to_string writes six decimals, so 0.25 becomes "0.250000", the form the expected rows
    // use.
    return std::to_string(access->GetReal(key.get()));
  case 8:
    return std::to_string(int(access->GetBoolean(key.get())));
  default:
    return std::to_string(access->GetInteger(key.get()));
  }
}

// The returned Ref owns its reference, so in a call such as ParameterOf(*k)->IsSet() the parameter
// stays valid to the end of the full expression.
Ref<QAXIFepParm> ParameterOf(QAXICatalogKeyword& iKeyword) {
  return Ask<QAXIFepParm>(&iKeyword, IID_QAXIFepParm);
}

// One keyword type in one chapter version, with the place and the text its default must have. In
// version 7 a Boolean is kept as an integer, while version 5 uses a boolean attribute.
struct StorageCase {
  int version;
  const char* type;
  const char* attribute; // of the value feature; null: the default values' own attribute
  int kind;
  const char* stored;
  const char* shown; // the parameter's value text
};

// Runs one body over the rows below, each on a fresh container from the fixture.
class DefaultStorageTest : public ChapterContentsTest,
                           public ::testing::WithParamInterface<StorageCase> {};

// Each form sets, reads and unsets in the storage of the chapter's version.
TEST_P(DefaultStorageTest, SetGetAndUnsetUseTheStorageOfTheVersion) {
  const StorageCase& row = GetParam();
  Ref<QAXICatalogChapter> chapter = MakeChapter("Parts", row.version);
  ASSERT_TRUE(chapter);
  Ref<QAXICatalogKeyword> keyword = Add(*chapter, "K", row.type);
  ASSERT_TRUE(keyword);
  const QAXUnicodeString name("K");
  const std::string type = row.type;
  if (type == "String") {
    EXPECT_EQ(chapter->SetDefaultValue(name, QAXUnicodeString("steel")), S_OK);
    QAXUnicodeString read;
    EXPECT_EQ(chapter->GetDefaultValue(name, read), 1);
    EXPECT_EQ(Text(read), "steel");
  } else if (type == "Boolean") {
    // Any nonzero flag counts as true and is normalised: 7 goes in, and 1 is both stored and read
    // back.
    EXPECT_EQ(chapter->SetDefaultValue(name, (unsigned char)7), S_OK);
    unsigned char read = 0;
    EXPECT_EQ(chapter->GetDefaultValue(name, read), 1);
    EXPECT_EQ(read, 1);
  } else if (type == "Integer") {
    EXPECT_EQ(chapter->SetDefaultValue(name, 12), S_OK);
    int read = 0;
    EXPECT_EQ(chapter->GetDefaultValue(name, read), 1);
    EXPECT_EQ(read, 12);
  } else {
    // Real and Length share the double form. They differ only in the text shown, "0.25" against
    // "0.25m".
    EXPECT_EQ(chapter->SetDefaultValue(name, 0.25), S_OK);
    double read = 0;
    EXPECT_EQ(chapter->GetDefaultValue(name, read), 1);
    EXPECT_DOUBLE_EQ(read, 0.25);
  }
  // The value must arrive in both places, in the stored attribute and in the keyword's parameter.
  // Checking only one would miss a write that lets them drift apart.
  EXPECT_EQ(StoredText(*chapter, "K", row.attribute, row.kind), row.stored);
  EXPECT_EQ(Text(ParameterOf(*keyword)->Show()), row.shown);

  // Unsetting must clear both places as well: the attribute loses its value and the parameter is
  // no longer set.
  EXPECT_EQ(chapter->UnsetDefaultValue(name), S_OK);
  EXPECT_EQ(StoredText(*chapter, "K", row.attribute, row.kind), "<none>");
  EXPECT_FALSE(ParameterOf(*keyword)->IsSet());
  QAXUnicodeString text;
  unsigned char flag = 0;
  int integer = 0;
  double real = 0;
  // GetDefaultValue answers 1 when it has read a value and 0 when there is none, so a sum of 0
  // shows that none of the four forms still finds a default.
  EXPECT_EQ(chapter->GetDefaultValue(name, text) + chapter->GetDefaultValue(name, flag) +
                chapter->GetDefaultValue(name, integer) + chapter->GetDefaultValue(name, real),
            0);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DefaultStorageTest,
    ::testing::Values(StorageCase{7, "String", "ValueString", 18, "steel", "steel"},
                      StorageCase{7, "Boolean", "ValueInteger", 28, "1", "true"},
                      StorageCase{7, "Integer", "ValueInteger", 28, "12", "12"},
                      StorageCase{7, "Real", "ValueDouble", 7, "0.250000", "0.25"},
                      StorageCase{7, "Length", "ValueDouble", 7, "0.250000", "0.25m"},
                      StorageCase{5, "String", nullptr, 18, "steel", "steel"},
                      StorageCase{5, "Boolean", nullptr, 8, "1", "true"},
                      StorageCase{5, "Integer", nullptr, 28, "12", "12"},
                      StorageCase{5, "Length", nullptr, 7, "0.250000", "0.25m"}),
    [](const ::testing::TestParamInfo<StorageCase>& iInfo) {
      // Builds names such as "LengthV7". GoogleTest needs them unique within the suite, and the
      // type alone would repeat across versions.
      return std::string(iInfo.param.type) + "V" + std::to_string(iInfo.param.version);
    });

// Every overload is tied to the keyword's type, with no conversion between them. A mismatched read
// answers 0 and clears its output, and a mismatched write fails and keeps the old default.
TEST_F(QAXCatalogChapterDefaultsTest, AFormOfAnotherTypeReadsNothingAndWritesNothing) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Bolts");
  Ref<QAXICatalogKeyword> count = Add(*chapter, "Count", "Integer");
  Ref<QAXICatalogKeyword> length = Add(*chapter, "Length", "Length");
  ASSERT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Count"), 3), S_OK);
  ASSERT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Length"), 0.02), S_OK);

  // The text starts filled so that the test can see it being emptied; an empty start would prove
  // nothing.
  QAXUnicodeString text("left over");
  EXPECT_EQ(chapter->GetDefaultValue(QAXUnicodeString("Count"), text), 0);
  EXPECT_TRUE(text.IsEmpty());
  // Starts at 9 for the same reason: the refused read must reset it to 0.
  double real = 9;
  EXPECT_EQ(chapter->GetDefaultValue(QAXUnicodeString("Count"), real), 0);
  EXPECT_EQ(real, 0.0);
  // The double form serves magnitudes.
  EXPECT_EQ(chapter->GetDefaultValue(QAXUnicodeString("Length"), real), 1);
  EXPECT_DOUBLE_EQ(real, 0.02);

  EXPECT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Count"), QAXUnicodeString("4")), E_FAIL);
  // The double 4.0 is refused although it is a whole number, since the overload decides and not
  // the value.
  EXPECT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Count"), 4.0), E_FAIL);
  EXPECT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Count"), (unsigned char)1), E_FAIL);
  EXPECT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Absent"), 4), E_FAIL);
  EXPECT_EQ(chapter->UnsetDefaultValue(QAXUnicodeString("Absent")), E_FAIL);
  int integer = 0;
  // The refused writes carried 4 and 1, so reading 3 here, and from the parameter below, shows
  // that none of them got through.
  EXPECT_EQ(chapter->GetDefaultValue(QAXUnicodeString("Count"), integer), 1);
  EXPECT_EQ(integer, 3);
  EXPECT_EQ(ParameterOf(*count)->ValueAsInteger(), 3);
}

// Reading a computed keyword gives the formula's result, while setting or unsetting it fails and
// changes neither the parameter nor the storage.
TEST_F(QAXCatalogChapterDefaultsTest, AComputedKeywordAnswersItsCurrentValueAndCannotBeSet) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Springs");
  Ref<QAXICatalogKeyword> width = Add(*chapter, "Width", "Integer");
  Ref<QAXICatalogKeyword> span = Add(*chapter, "Span", "Integer");
  ASSERT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Width"), 4), S_OK);
  QAXIFepRelationFactory_var relations(_container.get());
  ASSERT_TRUE(!!relations);
  QAXListValQAXBaseUnknown_var inputs;
  inputs.Append(QAXBaseUnknown_var(ParameterOf(*width).get()));
  Ref<QAXIFepRelation> formula(relations->CreateFormula(
      QAXUnicodeString("SpanFormula"), QAXUnicodeString(""), QAXUnicodeString(""),
      ParameterOf(*span).get(), &inputs, QAXUnicodeString("Width*2"), nullptr, QAXFep::True));
  ASSERT_TRUE(formula);
  // Taken after the formula exists and compared at the end, so the test asks only that the refused
  // calls leave the storage alone, whatever it holds at this point.
  const std::string storedBefore = StoredText(*chapter, "Span", "ValueInteger", 28);

  int value = 0;
  // The formula gives 4 * 2 = 8, although no default was ever set on Span.
  EXPECT_EQ(chapter->GetDefaultValue(QAXUnicodeString("Span"), value), 1);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Span"), 3), E_FAIL);
  EXPECT_EQ(chapter->UnsetDefaultValue(QAXUnicodeString("Span")), E_FAIL);
  EXPECT_EQ(ParameterOf(*span)->ValueAsInteger(), 8);
  EXPECT_EQ(StoredText(*chapter, "Span", "ValueInteger", 28), storedBefore);
}

// In a version 5 chapter a keyword that was never given a default answers 0, and the output text
// is emptied, not left at "x".
TEST_F(QAXCatalogChapterDefaultsTest, AnOldAttributeWithoutValueReadsNothing) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Old", 5);
  ASSERT_TRUE(Add(*chapter, "Label", "String"));
  QAXUnicodeString text("x");
  EXPECT_EQ(chapter->GetDefaultValue(QAXUnicodeString("Label"), text), 0);
  EXPECT_TRUE(text.IsEmpty());
}

// The storage follows the keyword found, not the name given: after a rename, the display name
// and the feature name reach the same default.
TEST_F(QAXCatalogChapterDefaultsTest, ARenamedKeywordKeepsItsDefaultUnderBothNames) {
  for (int version : {7, 5}) {
    // Both chapters are made within one test, so the version is added to keep their names apart.
    Ref<QAXICatalogChapter> chapter = MakeChapter("Renamed" + std::to_string(version), version);
    Ref<QAXICatalogKeyword> size = Add(*chapter, "Size", "Integer");
    ASSERT_EQ(chapter->RenameKeyword(size.get(), QAXUnicodeString("Diameter")), S_OK);
    EXPECT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Diameter"), 5), S_OK) << version;
    // "Diameter" is the display name after the rename and "Size" the name the keyword was created
    // with. Both must lead to the one stored value.
    for (const char* name : {"Diameter", "Size"}) {
      int value = 0;
      EXPECT_EQ(chapter->GetDefaultValue(QAXUnicodeString(name), value), 1) << name << version;
      EXPECT_EQ(value, 5) << name << version;
    }
    EXPECT_EQ(chapter->UnsetDefaultValue(QAXUnicodeString("Diameter")), S_OK) << version;
    int value = 0;
    // Unset under one name and read under the other, which shows that no second copy was left
    // behind.
    EXPECT_EQ(chapter->GetDefaultValue(QAXUnicodeString("Size"), value), 0) << version;
  }
}

TEST_F(QAXCatalogChapterDefaultsTest, AMissingValueFeatureFailsAndLeavesTheParameterAsItWas) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Holes");
  Ref<QAXICatalogKeyword> depth = Add(*chapter, "Depth", "Integer");
  ASSERT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Depth"), 2), S_OK);
  Ref<QAXISpecObject> values = SingleFeature(chapter.get(), "DefaultValues");
  Ref<QAXISpecAttrAccess> access = AccessOf(values.get());
  Ref<QAXISpecAttrKey> key = KeyOf(*access, "KeywordsValues");
  // Depth is the only keyword, so its value feature is at position 1. Taking it out of the list
  // leaves the parameter with its value but without its storage.
  ASSERT_EQ(access->RemovePosition(key.get(), 1), S_OK);

  // The setter must fail before it touches the parameter. Otherwise the parameter would say 9 with
  // nothing stored behind it.
  EXPECT_EQ(chapter->SetDefaultValue(QAXUnicodeString("Depth"), 9), E_FAIL);
  EXPECT_EQ(ParameterOf(*depth)->ValueAsInteger(), 2);
  EXPECT_EQ(chapter->UnsetDefaultValue(QAXUnicodeString("Depth")), E_FAIL);
  EXPECT_TRUE(ParameterOf(*depth)->IsSet());
  int value = 0;
  // The parameter still holds 2, yet the read answers 0, so a default counts only when its storage
  // is there.
  EXPECT_EQ(chapter->GetDefaultValue(QAXUnicodeString("Depth"), value), 0);
}

} // namespace
} // namespace kelvory::test::chaptercontents
