// Keyword values of descriptions, typed and as texts, in both storage forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DescriptionsFixture.h"
#include "QAXGlobalFunctions.h"
#include "QAXIFepParm.h"
#include "QAXIFepRelation.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIFepUnit.h"
#include "QAXParmDictionary.h"

namespace kelvory::test::desc {
namespace {

using kelvory::test::AccessOf;
using kelvory::test::FeaturesOf;
using kelvory::test::HasAttribute;
using kelvory::test::KeyOf;

// Writes keyword values into catalog descriptions and reads them back, both as texts and through
// the typed getters. Most tests build a chapter with MakeBearings, add a description, write with
// SetValue or a typed setter, and compare through ValueText or ExpectTyped. Many repeat the same
// steps for versions 7 and 5: below 7 a value is an attribute of the description itself, while at
// 7 it sits in a feature of the "KeywordsValues" list. Tests that need a renamed, computed or
// removed keyword build their own chapter with MakeChapter instead.
class QAXCatalogDescriptionValuesTest : public DescriptionsTest {
protected:
  // A chapter with one keyword of each kind; the magnitude keyword is kept in millimetres.
  Ref<QAXICatalogChapter> MakeBearings(const std::string& iName, int iVersion) {
    // A missing chapter is returned as null before the loop below dereferences it.
    Ref<QAXICatalogChapter> chapter = MakeChapter(iName, iVersion);
    if (!chapter)
      return nullptr;
    // EXPECT is used in this loop because the ASSERT macros return without a value and so cannot
    // be used in a function that returns one.
    for (const auto& [name, type] :
         std::vector<std::pair<const char*, const char*>>{{"Balls", "Integer"},
                                                          {"Load", "Real"},
                                                          {"Sealed", "Boolean"},
                                                          {"Series", "String"},
                                                          {"Bore", "Length"}})
      EXPECT_TRUE(Add(*chapter, name, type)) << name;
    Ref<QAXICatalogKeyword> bore = Find(*chapter, "Bore");
    Ref<QAXIFepUnit> mm(QAXGlobalFunctions::GetTypeDictionary()->FindUnit(U("mm")));
    EXPECT_TRUE(bore && mm);
    // EXPECT_TRUE only records a failure and carries on, so this test keeps a missing keyword or
    // unit from being dereferenced.
    if (bore && mm) {
      // The display unit changes only the text form. A bore stored as 0.02 is shown as "20 mm",
      // while GetDouble still gives 0.02.
      EXPECT_EQ(Parm(*bore)->SetDisplayUnit(mm.get()), S_OK);
    }
    return chapter;
  }

  // Gives the parameter side of a keyword, through which the tests set a display unit, a value or
  // the ends of a formula. The handle is built from the keyword's base pointer.
  static QAXIFepParm_var Parm(QAXICatalogKeyword& iKeyword) {
    return QAXIFepParm_var(static_cast<QAXBaseUnknown*>(&iKeyword));
  }

  // Reads a keyword as text and checks the result code on the way, so one call covers both. A
  // caller that expects a failure passes the code as the third argument.
  static std::string ValueText(QAXICatalogDescription& iDescription, const char* iKeyword,
                               HRESULT iExpected = S_OK) {
    // The marker makes a failed read that leaves its output alone ("<unchanged>") differ from one
    // that empties it ("").
    QAXUnicodeString text("<unchanged>");
    EXPECT_EQ(iDescription.GetValue(U(iKeyword), text), iExpected) << iKeyword;
    return Text(text);
  }
};

// One round trip: the text given to SetValue and the text GetValue must then return. ExpectTyped
// takes its expected number from these same texts or from constants of its own.
struct ValueCase {
  const char* keyword;
  const char* written;
  const char* shown;
};

// Each text written is shown back as the system writes it.
const ValueCase kValueCases[] = {{"Balls", "42", "42"},         {"Load", "2.5", "2.50000"},
                                 {"Sealed", "True", "true"},    {"Series", "6200-ZZ", "6200-ZZ"},
                                 {"Bore", "12.5mm", "12.5 mm"}, {"Balls", "-7", "-7"},
                                 {"Sealed", "false", "false"},  {"Bore", "0.02", "20 mm"}};

// Picks the typed getter by keyword name and checks the value behind the text. The expected
// numbers for "Load" and "Bore" are written out here, so a new row of kValueCases with another
// load or bore also needs a change in this function.
void ExpectTyped(QAXICatalogDescription& iDescription, const ValueCase& iCase) {
  const std::string keyword = iCase.keyword;
  if (keyword == "Balls") {
    // Zero is not among the expected integers (42 and -7), so an output that was never written
    // fails the comparison.
    int value = 0;
    EXPECT_EQ(iDescription.GetInteger(U(keyword), value), S_OK);
    EXPECT_EQ(std::to_string(value), iCase.shown);
  } else if (keyword == "Load") {
    double value = 0;
    EXPECT_EQ(iDescription.GetDouble(U(keyword), value), S_OK);
    EXPECT_DOUBLE_EQ(value, 2.5);
  } else if (keyword == "Sealed") {
    // The start value 2 is neither of the two accepted results, so a getter that succeeds without
    // writing is noticed.
    unsigned char value = 2;
    EXPECT_EQ(iDescription.GetBoolean(U(keyword), value), S_OK);
    EXPECT_EQ(value, std::string(iCase.shown) == "true" ? 1 : 0);
  } else if (keyword == "Series") {
    QAXUnicodeString value;
    EXPECT_EQ(iDescription.GetString(U(keyword), value), S_OK);
    EXPECT_EQ(Text(value), iCase.shown);
  } else {
    double value = 0;
    EXPECT_EQ(iDescription.GetDouble(U(keyword), value), S_OK);
    // "12.5mm" is converted to 0.0125. A number without a unit is taken in the storage unit
    // already, so "0.02" stays 0.02 and is shown as "20 mm".
    EXPECT_DOUBLE_EQ(value, std::string(iCase.written) == "0.02" ? 0.02 : 0.0125)
        << "kept in the storage unit";
  }
}

// Runs the whole table twice per version, once on the descriptions just written and once after a
// reopen, so a value that lives only in memory passes the first round and fails the second.
TEST_F(QAXCatalogDescriptionValuesTest, ValuesReadBackTypedAndAsTextsAcrossSaveAndReopen) {
  for (int version : {7, 5}) {
    SCOPED_TRACE("version " + std::to_string(version));
    const std::string chapterName = "Bearings" + std::to_string(version);
    {
      // The chapter and its descriptions are held only inside this block, so these references are
      // gone before the document is saved and reopened.
      Ref<QAXICatalogChapter> chapter = MakeBearings(chapterName, version);
      ASSERT_TRUE(chapter);
      for (size_t i = 0; i < std::size(kValueCases); ++i) {
        const ValueCase& c = kValueCases[i];
        SCOPED_TRACE(std::string(c.keyword) + " " + c.written);
        // Each case gets its own description, since several rows use the same keyword and would
        // overwrite one another. The index in the name lets the second round check that the order
        // was kept.
        Ref<QAXICatalogDescription> description =
            AddDescription(*chapter, chapterName + "-" + std::to_string(i));
        ASSERT_TRUE(description);
        ASSERT_EQ(description->SetValue(U(c.keyword), U(c.written)), S_OK);
        EXPECT_EQ(ValueText(*description, c.keyword), c.shown);
        ExpectTyped(*description, c);
      }
      if (version < 7) {
        // Positions count from 1, so this is the description of row 0, which wrote "Balls".
        Ref<QAXICatalogDescription> first = DescriptionAt(*chapter, 1);
        EXPECT_TRUE(HasAttribute(first.get(), "Balls")) << "kept as the description's attribute";
        EXPECT_TRUE(FeaturesOf(first.get(), "KeywordsValues").empty());
      }
    }
    SaveAndReopen("bearings" + std::to_string(version) + ".catalog");
    // The chapter is looked up again by name, because the earlier references belong to the
    // document as it was before the reopen.
    Ref<QAXICatalogChapter> chapter = FindChapter(chapterName);
    ASSERT_TRUE(chapter);
    for (size_t i = 0; i < std::size(kValueCases); ++i) {
      const ValueCase& c = kValueCases[i];
      SCOPED_TRACE(std::string("reopened ") + c.keyword + " " + c.written);
      // Row i was added as description i + 1, so the rows must be walked in the order in which
      // they were written.
      Ref<QAXICatalogDescription> description = DescriptionAt(*chapter, i + 1);
      ASSERT_TRUE(description);
      EXPECT_EQ(NameOf(*description), chapterName + "-" + std::to_string(i));
      EXPECT_EQ(ValueText(*description, c.keyword), c.shown);
      ExpectTyped(*description, c);
    }
  }
}

// Writes through the typed setters and reads through GetValue, the reverse of the check in
// ExpectTyped, so both routes must use the same storage.
TEST_F(QAXCatalogDescriptionValuesTest, TypedSettersWriteWhatTheGettersRead) {
  for (int version : {7, 5}) {
    SCOPED_TRACE("version " + std::to_string(version));
    Ref<QAXICatalogChapter> chapter = MakeBearings("Typed" + std::to_string(version), version);
    Ref<QAXICatalogDescription> description = AddDescription(*chapter, "B1");
    ASSERT_TRUE(description);
    EXPECT_EQ(description->SetInteger(U("Balls"), 9), S_OK);
    EXPECT_EQ(description->SetDouble(U("Load"), 1.25), S_OK);
    // Any non-zero flag counts as true: the 5 given here is read back below as "true".
    EXPECT_EQ(description->SetBoolean(U("Sealed"), 5), S_OK);
    EXPECT_EQ(description->SetString(U("Series"), U("6301")), S_OK);
    // A typed length is given in the storage unit, not in the keyword's display unit, so 0.01 is
    // shown as "10 mm".
    EXPECT_EQ(description->SetDouble(U("Bore"), 0.01), S_OK);
    EXPECT_EQ(ValueText(*description, "Balls"), "9");
    EXPECT_EQ(ValueText(*description, "Load"), "1.25000");
    EXPECT_EQ(ValueText(*description, "Sealed"), "true");
    EXPECT_EQ(ValueText(*description, "Series"), "6301");
    EXPECT_EQ(ValueText(*description, "Bore"), "10 mm");
    // The typed operations name the storage; the type of the storage must fit.
    EXPECT_EQ(description->SetInteger(U("Unknown"), 1), E_FAIL);
    // The mismatch is checked only for the attribute form, where "Series" is an attribute of type
    // String on the description.
    if (version < 7) {
      EXPECT_EQ(description->SetInteger(U("Series"), 1), E_FAIL) << "a String attribute";
    }
  }
}

// Pins down a difference between the two families of getters: on failure the typed ones reset
// their output to zero or empty, while GetValue leaves its text as it was.
TEST_F(QAXCatalogDescriptionValuesTest, AValueNeverSetReadsAsNothing) {
  for (int version : {7, 5}) {
    SCOPED_TRACE("version " + std::to_string(version));
    Ref<QAXICatalogChapter> chapter = MakeBearings("Unset" + std::to_string(version), version);
    Ref<QAXICatalogDescription> description = AddDescription(*chapter, "B1");
    // The outputs start with values other than zero and empty, so the checks below show that the
    // failing getters really reset them.
    int integer = 3;
    double real = 3;
    unsigned char flag = 3;
    QAXUnicodeString text("x");
    EXPECT_EQ(description->GetInteger(U("Balls"), integer), E_FAIL);
    EXPECT_EQ(description->GetDouble(U("Load"), real), E_FAIL);
    EXPECT_EQ(description->GetBoolean(U("Sealed"), flag), E_FAIL);
    EXPECT_EQ(description->GetString(U("Series"), text), E_FAIL);
    EXPECT_EQ(integer, 0);
    EXPECT_EQ(real, 0.0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(Text(text), "");
    // A keyword the chapter does not have gives the same answer as one that was never set, so a
    // caller cannot tell the two apart by the result code.
    QAXUnicodeString missing("x");
    EXPECT_EQ(description->GetString(U("NoSuchKeyword"), missing), E_FAIL);
    EXPECT_EQ(Text(missing), "");
    EXPECT_EQ(ValueText(*description, "Balls", E_FAIL), "<unchanged>");
    EXPECT_EQ(ValueText(*description, "NoSuchKeyword", E_FAIL), "<unchanged>");
  }
}

TEST_F(QAXCatalogDescriptionValuesTest, BooleanTextsMatchTrueAndFalseInAnyCase) {
  Ref<QAXICatalogChapter> chapter = MakeBearings("Flags", 7);
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "B1");
  // The rows run in order on one description, and a refused text keeps the value before it. The
  // last three show "false" because "FALSE" was the last text accepted. "Truer" shows that the
  // whole word must match, not just its beginning.
  const struct {
    const char* text;
    HRESULT result;
    const char* shown;
  } cases[] = {{"True", S_OK, "true"},    {"false", S_OK, "false"}, {"true", S_OK, "true"},
               {"FALSE", S_OK, "false"},  {"yes", E_FAIL, "false"}, {"1", E_FAIL, "false"},
               {"Truer", E_FAIL, "false"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(description->SetValue(U("Sealed"), U(c.text)), c.result);
    EXPECT_EQ(ValueText(*description, "Sealed"), c.shown);
  }
}

// Sound behaviour: numbers are read with range checks; a leading number is still taken.
TEST_F(QAXCatalogDescriptionValuesTest, NumberTextsOutOfRangeAreRefusedAndLeaveTheValue) {
  Ref<QAXICatalogChapter> chapter = MakeBearings("Numbers", 7);
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "B1");
  // These two start values are what the refused rows below must still show: 8 for "Balls" and 1.5
  // for "Load".
  ASSERT_EQ(description->SetValue(U("Balls"), U("8")), S_OK);
  ASSERT_EQ(description->SetValue(U("Load"), U("1.5")), S_OK);
  // The order of the rows matters, as each accepted text becomes the value for the next.
  // 2147483648 is one more than a 32-bit int can hold and 2147483647 is the largest that fits;
  // 1e999 is beyond the range of a double. Trailing text is ignored, so "12abc" gives 12, but a
  // text with no number in front is refused.
  const struct {
    const char* keyword;
    const char* text;
    HRESULT result;
    const char* shown;
  } cases[] = {{"Balls", "2147483648", E_FAIL, "8"},
               {"Balls", "-2147483649", E_FAIL, "8"},
               {"Balls", "abc", E_FAIL, "8"},
               {"Balls", "12abc", S_OK, "12"},
               {"Balls", "2147483647", S_OK, "2147483647"},
               {"Load", "1e999", E_FAIL, "1.50000"},
               {"Load", "-1e999", E_FAIL, "1.50000"},
               {"Load", "no number", E_FAIL, "1.50000"},
               {"Load", "2.5", S_OK, "2.50000"},
               {"Load", "3.25kg", S_OK, "3.25000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + " " + c.text);
    EXPECT_EQ(description->SetValue(U(c.keyword), U(c.text)), c.result);
    EXPECT_EQ(ValueText(*description, c.keyword), c.shown);
  }
}

TEST_F(QAXCatalogDescriptionValuesTest, AnEmptyTextRemovesANumberAndStoresAnEmptyString) {
  for (int version : {7, 5}) {
    SCOPED_TRACE("version " + std::to_string(version));
    Ref<QAXICatalogChapter> chapter = MakeBearings("Empty" + std::to_string(version), version);
    Ref<QAXICatalogDescription> description = AddDescription(*chapter, "B1");
    // Both keywords get a value first, so that the second writes below have something to remove or
    // replace.
    ASSERT_EQ(description->SetValue(U("Balls"), U("8")), S_OK);
    ASSERT_EQ(description->SetValue(U("Series"), U("6200")), S_OK);
    EXPECT_EQ(description->SetValue(U("Balls"), U("")), S_OK);
    // The number now reads like one that was never set: GetValue fails and does not touch its
    // output.
    EXPECT_EQ(ValueText(*description, "Balls", E_FAIL), "<unchanged>");
    EXPECT_EQ(description->SetValue(U("Series"), U("")), S_OK);
    // The string keeps its storage, so this read succeeds where the one for the number failed.
    EXPECT_EQ(ValueText(*description, "Series"), "");
  }
}

// Sound behaviour: a magnitude is shown in the keyword's own unit, so its text reads back as
// the same value.
TEST_F(QAXCatalogDescriptionValuesTest, AMagnitudeTextReadsBackAsTheSameValue) {
  Ref<QAXICatalogChapter> chapter = MakeBearings("Units", 7);
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "B1");
  ASSERT_EQ(description->SetValue(U("Bore"), U("12.5mm")), S_OK);
  EXPECT_EQ(ValueText(*description, "Bore"), "12.5 mm");
  double before = 0;
  ASSERT_EQ(description->GetDouble(U("Bore"), before), S_OK);
  EXPECT_DOUBLE_EQ(before, 0.0125);
  // The shown text carries its unit, so "12.5 mm" is read as 0.0125 again. Without the unit, 12.5
  // would be taken as a number in the storage unit.
  EXPECT_EQ(description->SetValue(U("Bore"), U(ValueText(*description, "Bore"))), S_OK);
  double after = 0;
  ASSERT_EQ(description->GetDouble(U("Bore"), after), S_OK);
  EXPECT_DOUBLE_EQ(after, before);
  // A unit that does not fit a length is refused as a whole; the 3 is not taken on its own, and
  // the bore stays at 12.5 mm.
  EXPECT_EQ(description->SetValue(U("Bore"), U("3 kg")), E_FAIL) << "another magnitude's unit";
  EXPECT_EQ(ValueText(*description, "Bore"), "12.5 mm");
}

// Sound behaviour: a value set under a renamed keyword's display name is stored under its
// feature name, where the getters look.
TEST_F(QAXCatalogDescriptionValuesTest, ARenamedKeywordTakesItsValueUnderBothNames) {
  for (int version : {7, 5}) {
    SCOPED_TRACE("version " + std::to_string(version));
    Ref<QAXICatalogChapter> chapter = MakeChapter("Pins" + std::to_string(version), version);
    Ref<QAXICatalogKeyword> size = Add(*chapter, "Size", "Integer");
    ASSERT_TRUE(size);
    // Renaming changes the display name to "Diameter", while the feature name stays "Size". Both
    // remain valid for lookup afterwards.
    ASSERT_EQ(chapter->RenameKeyword(size.get(), U("Diameter")), S_OK);
    Ref<QAXICatalogDescription> description = AddDescription(*chapter, "P1");
    EXPECT_EQ(description->SetValue(U("Diameter"), U("5")), S_OK);
    EXPECT_EQ(ValueText(*description, "Diameter"), "5");
    // Only "Diameter" was written, so reading 5 under "Size" proves that both names lead to one
    // stored value and not to two.
    EXPECT_EQ(ValueText(*description, "Size"), "5");
    EXPECT_TRUE(description->IsAComputedValue(U("Diameter")) == 0);
  }
}

// Once a formula drives a keyword, reading its text gives the formula's result and S_FALSE in
// place of S_OK. Callers that test only for S_OK would therefore treat a computed value as an
// error.
TEST_F(QAXCatalogDescriptionValuesTest, AComputedKeywordShowsItsParametersValue) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Spans", 7);
  Ref<QAXICatalogKeyword> width = Add(*chapter, "Width", "Integer");
  Ref<QAXICatalogKeyword> span = Add(*chapter, "Span", "Integer");
  ASSERT_TRUE(width && span);
  // The value is set on the chapter's keyword and not on a description, since the formula works on
  // the keywords' parameters.
  ASSERT_EQ(Parm(*width)->Valuate(21), S_OK);
  QAXIFepRelationFactory_var relations(_container.get());
  ASSERT_TRUE(!!relations);
  QAXListValQAXBaseUnknown_var inputs;
  inputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(Parm(*width))));
  // Span is the formula's output and Width its only input, so Width*2 with Width at 21 makes Span
  // 42.
  Ref<QAXIFepRelation> formula(relations->CreateFormula(
      U("SpanFormula"), U(""), U(""), static_cast<QAXIFepParm*>(Parm(*span)), &inputs, U("Width*2"),
      nullptr, QAXFep::True));
  ASSERT_TRUE(formula);
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "S1");
  // Setting the computed keyword succeeds and stores 5 in the description, but the read below
  // still answers with the formula's 42.
  ASSERT_EQ(description->SetInteger(U("Span"), 5), S_OK);
  EXPECT_EQ(ValueText(*description, "Span", S_FALSE), "42") << "whatever the description holds";
  EXPECT_EQ(description->IsAComputedValue(U("Span")), 1);
  EXPECT_EQ(description->IsAComputedValue(U("Width")), 0);
  // An unknown keyword counts as not computed; the method has no separate answer for it.
  EXPECT_EQ(description->IsAComputedValue(U("Nothing")), 0);
}

TEST_F(QAXCatalogDescriptionValuesTest, ABooleanValueReadsTrueForAnyNonZeroInteger) {
  Ref<QAXICatalogChapter> chapter = MakeBearings("Raw", 7);
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "B1");
  Ref<QAXISpecObject> value;
  // At version 7 the description holds a value feature for each keyword, found here by a name that
  // begins with "Sealed". Calling rfind with position 0 tests for that prefix only.
  for (Ref<QAXISpecObject>& feature : FeaturesOf(description.get(), "KeywordsValues"))
    if (Text(feature->GetName()).rfind("Sealed", 0) == 0)
      value = std::move(feature);
  ASSERT_TRUE(value);
  // The 7 is written straight into the feature, past the description's setters, so it is the
  // reading side that has to turn it into true.
  kelvory::test::SetInteger(value.get(), "ValueInteger", 7);
  unsigned char flag = 0;
  EXPECT_EQ(description->GetBoolean(U("Sealed"), flag), S_OK);
  // The flag must be exactly 1, not the raw 7.
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(ValueText(*description, "Sealed"), "true");
}

// A keyword called "Name" is backed by the description's own name: reads ignore its value feature,
// and writes go through the same rule that keeps names unique within the chapter.
TEST_F(QAXCatalogDescriptionValuesTest, TheNameKeywordIsTheDescriptionsName) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Named", 7);
  ASSERT_TRUE(Add(*chapter, "Name", "String"));
  Ref<QAXICatalogDescription> first = AddDescription(*chapter, "N1");
  Ref<QAXICatalogDescription> second = AddDescription(*chapter, "N2");
  EXPECT_EQ(ValueText(*first, "Name"), "N1");
  // The value feature holding another text does not change the name read.
  for (Ref<QAXISpecObject>& feature : FeaturesOf(first.get(), "KeywordsValues")) {
    // The chapter has a single keyword, so the value features found here belong to "Name".
    Ref<QAXISpecAttrAccess> access = AccessOf(feature.get());
    Ref<QAXISpecAttrKey> key = KeyOf(*access, "ValueString");
    ASSERT_TRUE(key);
    EXPECT_EQ(access->SetString(key.get(), U("Other")), S_OK);
  }
  QAXUnicodeString name;
  EXPECT_EQ(first->GetString(U("Name"), name), S_OK);
  EXPECT_EQ(Text(name), "N1");
  // "N2" is already the name of the second description, so both the typed and the text setter
  // refuse it and the first stays "N1".
  EXPECT_EQ(first->SetString(U("Name"), U("N2")), E_FAIL) << "the naming rule holds";
  EXPECT_EQ(first->SetValue(U("Name"), U("N2")), E_FAIL);
  EXPECT_EQ(NameOf(*first), "N1");
  // "N3" is not in use, so writing the keyword renames the description.
  EXPECT_EQ(first->SetValue(U("Name"), U("N3")), S_OK);
  EXPECT_EQ(NameOf(*first), "N3");
  EXPECT_EQ(first->UnsetKeyword(U("Name")), S_OK);
  EXPECT_EQ(NameOf(*second), "N2");
}

// The lookup of value features follows keywords added, removed and renamed after a read.
TEST_F(QAXCatalogDescriptionValuesTest, ValuesFollowKeywordsChangedAfterARead) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Changing", 7);
  Ref<QAXICatalogKeyword> a = Add(*chapter, "A", "Integer");
  Ref<QAXICatalogKeyword> b = Add(*chapter, "B", "Integer");
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "C1");
  ASSERT_EQ(description->SetValue(U("A"), U("1")), S_OK);
  ASSERT_EQ(description->SetValue(U("B"), U("2")), S_OK);
  // This read comes before any keyword is changed, so a lookup that is remembered from it would be
  // out of date in the steps that follow.
  EXPECT_EQ(ValueText(*description, "B"), "2");

  ASSERT_EQ(chapter->RemoveKeyword(a.get()), S_OK);
  int value = 0;
  EXPECT_EQ(description->GetInteger(U("A"), value), E_FAIL) << "removed";
  // B was the second keyword and is now the first, so its value must be found by keyword and not
  // by its old position.
  EXPECT_EQ(ValueText(*description, "B"), "2");

  Ref<QAXICatalogKeyword> c = Add(*chapter, "C", "Integer");
  ASSERT_TRUE(c);
  EXPECT_EQ(description->SetValue(U("C"), U("3")), S_OK) << "added after the read";
  EXPECT_EQ(ValueText(*description, "C"), "3");
  EXPECT_EQ(ValueText(*description, "B"), "2");

  ASSERT_EQ(chapter->RenameKeyword(b.get(), U("Beta")), S_OK);
  EXPECT_EQ(ValueText(*description, "Beta"), "2");
  EXPECT_EQ(description->SetValue(U("Beta"), U("20")), S_OK);
  // The old name still works after the rename and shows the 20 that was written as "Beta".
  EXPECT_EQ(ValueText(*description, "B"), "20");

  // A keyword removed and another added: the list keeps its size.
  ASSERT_EQ(chapter->RemoveKeyword(c.get()), S_OK);
  ASSERT_TRUE(Add(*chapter, "D", "Integer"));
  // B and C have become B and D, two keywords before and after. A lookup refreshed only when the
  // count changes would still find C here.
  EXPECT_EQ(description->GetInteger(U("C"), value), E_FAIL);
  EXPECT_EQ(description->SetValue(U("D"), U("4")), S_OK);
  EXPECT_EQ(ValueText(*description, "D"), "4");
  EXPECT_EQ(ValueText(*description, "Beta"), "20");
}

TEST_F(QAXCatalogDescriptionValuesTest, UnsetKeywordNeedsItsStorage) {
  for (int version : {7, 5}) {
    SCOPED_TRACE("version " + std::to_string(version));
    Ref<QAXICatalogChapter> chapter = MakeBearings("Unsets" + std::to_string(version), version);
    Ref<QAXICatalogDescription> description = AddDescription(*chapter, "B1");
    ASSERT_EQ(description->SetValue(U("Load"), U("4")), S_OK);
    // Unsetting a stored value succeeds and leaves the keyword as if it had never been set. A name
    // without storage is an error and not a silent success.
    EXPECT_EQ(description->UnsetKeyword(U("Load")), S_OK);
    EXPECT_EQ(ValueText(*description, "Load", E_FAIL), "<unchanged>");
    EXPECT_EQ(description->UnsetKeyword(U("Nothing")), E_FAIL);
  }
}

// The version is read once per description extension: a later change of "Version" does not move
// the values of a description already read.
TEST_F(QAXCatalogDescriptionValuesTest, TheCatalogVersionIsReadOnce) {
  Ref<QAXICatalogChapter> chapter = MakeBearings("Versions", 7);
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "B1");
  ASSERT_EQ(description->SetValue(U("Balls"), U("6")), S_OK);
  // The description was read as version 7 by the SetValue above. The attribute is changed behind
  // its back to 5, which would otherwise select the attribute form.
  kelvory::test::SetInteger(description.get(), "Version", 5);
  EXPECT_EQ(ValueText(*description, "Balls"), "6");
  EXPECT_EQ(description->SetValue(U("Balls"), U("7")), S_OK);
  EXPECT_EQ(ValueText(*description, "Balls"), "7");
  // An attribute called "Balls" would mean that the second write had switched to the form used
  // below version 7.
  EXPECT_FALSE(HasAttribute(description.get(), "Balls"));
}

} // namespace
} // namespace kelvory::test::desc
