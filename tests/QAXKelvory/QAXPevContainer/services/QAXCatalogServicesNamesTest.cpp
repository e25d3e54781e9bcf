// Names of features, the alias of catalog objects, the "Name" keyword and the keyword-value
// lookups, on features of a new catalog document.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CatalogServicesCalls.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::services;

// Builds the features the tests read and keeps the wrapped description alive between calls.
class QAXCatalogServicesNamesTest : public CatalogServicesTest {
protected:
  // The wrapped feature must go before the library unloads: its extensions are the library's.
  void TearDown() override {
    _wrapped = NULL_var;
    CatalogServicesTest::TearDown();
  }
  // The alias and the flag start on values that no test expects, so "", 0 and 1 all show that the
  // function wrote them, on failure too. The object is passed by reference and must not be null.
  std::string Alias(QAXBaseUnknown* iObject, unsigned char& oFlag, HRESULT iExpected = S_OK) {
    QAXUnicodeString alias("stale");
    oFlag = 9;
    EXPECT_EQ(LibraryFunction<AliasFn>(kAlias)(*iObject, alias, oFlag), iExpected);
    return alias.ToUTF8();
  }
  // A description feature with keyword values of the given feature names, in that order.
  QAXISpecObject_var Description(std::initializer_list<const char*> iValueNames) {
    // The description itself gets an empty feature name, which is why its alias is empty when no
    // keyword supplies a name.
    QAXISpecObject_var description = Make("QAXCatalogDescription", "");
    for (const char* name : iValueNames) {
      QAXISpecObject_var value = Make("QAXCatalogValue", name);
      AppendFeature(description, "KeywordsValues", value);
    }
    return description;
  }
  // The pointer returned is borrowed: _wrapped holds the reference, and the next Wrap replaces it.
  // A pointer from an earlier call must therefore not be used after a later one.
  QAXICatalogDescription* Wrap(QAXISpecObject* iFeature) {
    auto* made = new FeatureDescription(iFeature);
    _wrapped = made;
    made->Release();
    return made;
  }
  QAXICatalogDescription_var _wrapped;
};

TEST_F(QAXCatalogServicesNamesTest, CutSpecObjNameNb) {
  struct Row {
    const char* name;
    const char* cut;
  };
  // A dot followed only by digits is cut from the end, and again as long as one is left:
  // "Bolt.1.2" loses ".2", then ".1". "Bolt..1" stops at "Bolt.", since no digit follows that dot.
  // A name that would become empty, such as ".12", stays whole, and digits without a dot, as in
  // "Part12", are not a number to cut.
  const Row rows[] = {
      {"Bolts.1", "Bolts"},
      {"Bolt.12", "Bolt"},
      {"Bolt.1.2", "Bolt"},
      {"Screw.10.3", "Screw"},
      {"A.1", "A"},
      {"A.1.2", "A"},
      {"A.", "A."},
      {"A.x1", "A.x1"},
      {"", ""},
      {"...", "..."},
      {"AB", "AB"},
      {"M8.5x", "M8.5x"},
      {"Bolt.", "Bolt."},
      {"Part12", "Part12"},
      {".12", ".12"},
      {"A.1x", "A.1x"},
      {"12", "12"},
      {"Bolt..1", "Bolt."},
      {"x.y.1", "x.y"},
      {"Bolt.1.", "Bolt.1."},
  };
  CutFn* cut = LibraryFunction<CutFn>(kCut);
  ASSERT_NE(cut, nullptr);
  for (const Row& row : rows) {
    QAXUnicodeString name(row.name);
    cut(name);
    EXPECT_EQ(name.ToUTF8(), row.cut) << '"' << row.name << '"';
  }
}

// The comparison of names of one-byte units answers what cutting the name and comparing does, for
// every name of up to six characters over digits, dots and letters against every cut of those.
TEST_F(QAXCatalogServicesNamesTest, CutNameOfBytesAgreesWithTheCut) {
  CutFn* cut = LibraryFunction<CutFn>(kCut);
  CutNameIsBytesFn* is = LibraryFunction<CutNameIsBytesFn>(kCutNameIsBytes);
  ASSERT_NE(cut, nullptr);
  ASSERT_NE(is, nullptr);
  // One letter, the dot and two digits, zero among them, are enough to form each kind of ending
  // the cut has to tell apart.
  const std::string alphabet = "a1.0";
  std::vector<std::string> names = {""};
  // Builds the names by length, appending to the vector it reads from. It therefore works by
  // index, which stays valid when the vector grows, while an iterator would not. The first name of
  // six characters ends the loop, as all shorter ones stand before it. That makes 1 + 4 + 16 + 64
  // + 256 + 1024 + 4096 = 5461 names.
  for (std::size_t from = 0; names[from].size() < 6; ++from)
    for (const char c : alphabet)
      names.push_back(names[from] + c);
  const std::vector<std::string> cuts = {"", "a", "a1", "a.", "1", ".", "aa", "a1a", "a.1"};
  // The view only borrows the characters, so the string must outlive the comparison; a temporary
  // made in the call does, up to the end of the full expression.
  auto bytes = [](const std::string& iText) {
    return std::basic_string_view<unsigned char>(
        reinterpret_cast<const unsigned char*>(iText.data()), iText.size());
  };
  for (const std::string& name : names) {
    QAXUnicodeString cutName(name.c_str());
    cut(cutName);
    for (const std::string& candidate : cuts)
      ASSERT_EQ(is(bytes(name), bytes(candidate)), cutName.ToUTF8() == candidate)
          << '"' << name << "\" against \"" << candidate << '"';
  }
  EXPECT_TRUE(is(bytes("Diameter.12"), bytes("Diameter")));
  // After "Diamete" comes "r.12", which is not a run of dots and digits, so a mere common
  // beginning does not match.
  EXPECT_FALSE(is(bytes("Diameter.12"), bytes("Diamete")));
  EXPECT_FALSE(is(bytes("Diameter.12x"), bytes("Diameter")));
}

TEST_F(QAXCatalogServicesNamesTest, ChapterAlias) {
  struct Row {
    const char* what;
    const char* featureName;
    const char* name; // null: not valued
    const char* alias;
    unsigned char flag;
  };
  // Flag 0 means that the alias is the Name value, 1 that it was taken from the feature name. In
  // "xQAXSU_QAXSU_Nuts" the first prefix starts at index 1, so the seven characters up to its end
  // go and the second prefix stays.
  const Row rows[] = {
      {"its Name", "QAXSU_Bolts", "Screws", "Screws", 0},
      {"a blank Name falls back on the feature name", "QAXSU_Bolts", " ", "Bolts", 1},
      {"an empty Name too", "QAXSU_Bolts", "", "Bolts", 1},
      {"no Name value", "QAXSU_Bolts", nullptr, "Bolts", 1},
      {"only up to the first prefix is cut", "xQAXSU_QAXSU_Nuts", nullptr, "QAXSU_Nuts", 1},
      {"a feature name without prefix stays whole", "Plain", nullptr, "Plain", 1},
  };
  for (const Row& row : rows) {
    QAXISpecObject_var chapter = Make("QAXCatalogChapter", row.featureName);
    // Leaves the attribute without a value for a null name, which is a different case from setting
    // it to an empty text.
    if (row.name)
      SetText(chapter, "Name", row.name);
    unsigned char flag = 0;
    EXPECT_EQ(Alias(chapter, flag), row.alias) << row.what;
    EXPECT_EQ(flag, row.flag) << row.what;
  }
}

TEST_F(QAXCatalogServicesNamesTest, AliasOfAFeatureWithoutNameAttributeAndOfNoFeature) {
  // The alias drops the prefix but keeps the number: "QAXSU_Size.1" becomes "Size.1", not "Size".
  QAXISpecObject_var value = Make("QAXCatalogValue", "QAXSU_Size.1");
  unsigned char flag = 0;
  EXPECT_EQ(Alias(value, flag), "Size.1");
  EXPECT_EQ(flag, 1);
  // This double is a chapter without feature attributes. The call fails, yet it clears the stale
  // alias and sets the flag to 0.
  QAXICatalogChapter_var chapter = MakeDouble<QAXICatalogChapter_var, ChapterDouble>("Nuts");
  EXPECT_EQ(Alias(chapter, flag, E_FAIL), "") << "no attributes";
  EXPECT_EQ(flag, 0);
}

TEST_F(QAXCatalogServicesNamesTest, DescriptionAliasFromItsNameKeyword) {
  // The name can come from two places: here from the description's own "Name" attribute, in the
  // next feature from the value of its "Name" keyword. Both count as a real name and give flag 0.
  QAXISpecObject_var named = Description({"Name.1"});
  SetText(named, "Name", "Bolt M8");
  QAXISpecObject_var byKeyword = Description({"Size.1", "Name.1"});
  {
    QAXISpecAttrAccess_var access(byKeyword);
    QAXISpecAttrKey* key = static_cast<QAXISpecAttrAccess*>(access)->GetAttrKey("KeywordsValues");
    // List positions count from 1, so 2 is "Name.1", behind "Size.1". The feature and the key are
    // handed out with references, released below.
    QAXISpecObject* nameValue = static_cast<QAXISpecAttrAccess*>(access)->GetSpecObject(key, 2);
    SetText(nameValue, "ValueString", "Bolt M10");
    nameValue->Release();
    key->Release();
  }
  QAXISpecObject_var noKeyword = Description({"Size.1"});
  unsigned char flag = 0;
  EXPECT_EQ(Alias(Wrap(named), flag), "Bolt M8");
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(Alias(Wrap(byKeyword), flag), "Bolt M10");
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(Alias(Wrap(noKeyword), flag), "");
  EXPECT_EQ(flag, 1) << "an unnamed description: its empty feature name";
  EXPECT_EQ(Alias(byKeyword, flag), "Bolt M10") << "the feature answers as a description too";
  EXPECT_EQ(flag, 0);
}

TEST_F(QAXCatalogServicesNamesTest, NameAttributeStates) {
  NameAttrFn* read = LibraryFunction<NameAttrFn>(kNameAttr);
  ASSERT_NE(read, nullptr);
  QAXISpecObject_var chapter = Make("QAXCatalogChapter", "QAXSU_Bolts");
  QAXISpecObject_var value = Make("QAXCatalogValue", "Size");
  QAXISpecAttrAccess_var chapterAccess(chapter);
  QAXISpecAttrAccess_var valueAccess(value);
  // Starts on the one state the first call must not give. "Absent" means that the feature has no
  // such attribute, "NotValued" that the attribute is there without a value; both come with S_OK,
  // so the state has to be read as well as the return code.
  NameState state = Valued;
  QAXUnicodeString name("stale");
  EXPECT_EQ(read(*static_cast<QAXISpecAttrAccess*>(valueAccess), state, name), S_OK);
  EXPECT_EQ(state, Absent);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(read(*static_cast<QAXISpecAttrAccess*>(chapterAccess), state, name), S_OK);
  EXPECT_EQ(state, NotValued);
  SetText(chapter, "Name", "Bolts");
  EXPECT_EQ(read(*static_cast<QAXISpecAttrAccess*>(chapterAccess), state, name), S_OK);
  EXPECT_EQ(state, Valued);
  EXPECT_EQ(name.ToUTF8(), "Bolts");
}

TEST_F(QAXCatalogServicesNamesTest, AttributeAccessAndKey) {
  AccessAndKeyFn* get = LibraryFunction<AccessAndKeyFn>(kAccessAndKey);
  ASSERT_NE(get, nullptr);
  QAXISpecObject_var chapter = Make("QAXCatalogChapter", "QAXSU_Bolts");
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  ASSERT_EQ(get(*chapter, "IconName", access, key), S_OK);
  ASSERT_NE(access, nullptr);
  ASSERT_NE(key, nullptr);
  EXPECT_STREQ(key->GetName(), "IconName");
  // On success the caller owns both the key and the access and releases each of them.
  key->Release();
  access->Release();

  // A missing key still hands out the access, which the caller releases.
  access = nullptr;
  key = nullptr;
  EXPECT_EQ(get(*chapter, "NoSuchAttribute", access, key), E_FAIL);
  ASSERT_NE(access, nullptr);
  EXPECT_EQ(key, nullptr);
  access->Release();

  QAXICatalogChapter_var noFeature = MakeDouble<QAXICatalogChapter_var, ChapterDouble>("Nuts");
  // These addresses are only compared, never followed. Without attributes the function must leave
  // both outputs as they were, unlike the missing key above, where the access is set.
  auto* untouchedAccess = reinterpret_cast<QAXISpecAttrAccess*>(0x10);
  auto* untouchedKey = reinterpret_cast<QAXISpecAttrKey*>(0x20);
  access = untouchedAccess;
  key = untouchedKey;
  EXPECT_EQ(get(*static_cast<QAXICatalogChapter*>(noFeature), "Name", access, key), E_FAIL);
  EXPECT_EQ(access, untouchedAccess);
  EXPECT_EQ(key, untouchedKey);
}

TEST_F(QAXCatalogServicesNamesTest, KeywordValueFoundByItsCutName) {
  ValueByNameFn* find = LibraryFunction<ValueByNameFn>(kValueByName);
  ASSERT_NE(find, nullptr);
  // "Sizes.1" stands first to show that the whole cut name has to match: it cuts to "Sizes", so
  // "Size" is first met at "Size.3". "Name" has no number and is found as it is.
  QAXISpecObject_var description = Description({"Sizes.1", "Size.3", "Size.4", "Name"});
  QAXICatalogDescription* wrapped = Wrap(description);
  QAXISpecObject* value = nullptr;
  ASSERT_EQ(find(*wrapped, "Size", value), S_OK);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->GetName().ToUTF8(), "Size.3") << "the first in list order";
  value->Release();
  EXPECT_EQ(find(*wrapped, "Name", value), S_OK);
  value->Release();
  // A keyword that is not found must null the output, or the caller would take the leftover
  // address for a feature.
  value = reinterpret_cast<QAXISpecObject*>(0x1);
  EXPECT_EQ(find(*wrapped, "Length", value), S_FALSE);
  EXPECT_EQ(value, nullptr);
}

TEST_F(QAXCatalogServicesNamesTest, KeywordValuesMissingByVersion) {
  ValueByNameFn* find = LibraryFunction<ValueByNameFn>(kValueByName);
  GetNameKeywordFn* getName = LibraryFunction<GetNameKeywordFn>(kGetNameKeyword);
  ASSERT_NE(find, nullptr);
  ASSERT_NE(getName, nullptr);
  // Features without "KeywordsValues": without "Version" an old catalog (5), which keeps its
  // values as attributes; with version 7 the list is missing.
  QAXISpecObject_var old = Make("QAXCatalogValue", "old");
  QAXISpecObject_var recent = Make("QAXCatalogValue", "recent");
  {
    QAXISpecObject* f = recent;
    QAXISpecAttrKey* key = f->AddAttribute("Version", 28);
    ASSERT_NE(key, nullptr);
    QAXISpecAttrAccess_var access(recent);
    EXPECT_EQ(static_cast<QAXISpecAttrAccess*>(access)->SetInteger(key, 7), S_OK);
    key->Release();
  }
  QAXISpecObject* value = nullptr;
  // For the old catalog the missing list is a normal answer, S_FALSE, while the version 7 feature
  // below gets E_FAIL. A caller that treats the two alike would either reject old catalogs or hide
  // a missing list.
  EXPECT_EQ(find(*Wrap(old), "Name", value), S_FALSE);
  NameState state = Valued;
  QAXUnicodeString name;
  EXPECT_EQ(getName(*Wrap(old), state, name), S_OK);
  EXPECT_EQ(state, NotValued);
  EXPECT_EQ(find(*Wrap(recent), "Name", value), E_FAIL);
  EXPECT_EQ(value, nullptr);
  EXPECT_EQ(getName(*Wrap(recent), state, name), E_FAIL);
}

TEST_F(QAXCatalogServicesNamesTest, NameKeywordReadAndWritten) {
  GetNameKeywordFn* getName = LibraryFunction<GetNameKeywordFn>(kGetNameKeyword);
  SetNameKeywordFn* setName = LibraryFunction<SetNameKeywordFn>(kSetNameKeyword);
  ASSERT_NE(getName, nullptr);
  ASSERT_NE(setName, nullptr);
  QAXISpecObject_var description = Description({"Size.1", "Name.2"});
  QAXICatalogDescription* wrapped = Wrap(description);
  NameState state = Valued;
  QAXUnicodeString name("stale");
  EXPECT_EQ(getName(*wrapped, state, name), S_OK);
  // The states read differently here from those of the attribute: "Absent" is a keyword found in
  // the list that holds no value, while "NotValued", further below, is a description without the
  // keyword.
  EXPECT_EQ(state, Absent) << "the keyword holds no value yet";
  EXPECT_TRUE(name.IsEmpty());
  // The value goes into the listed feature "Name.2", found by its cut name, so the next read
  // returns it.
  EXPECT_EQ(setName(*wrapped, QAXUnicodeString("Bolt M12")), S_OK);
  EXPECT_EQ(getName(*wrapped, state, name), S_OK);
  EXPECT_EQ(state, Valued);
  EXPECT_EQ(name.ToUTF8(), "Bolt M12");

  QAXISpecObject_var withoutKeyword = Description({"Size.1"});
  QAXICatalogDescription* plain = Wrap(withoutKeyword);
  // S_OK does not mean that the name was stored: without a "Name" keyword the call succeeds and
  // writes nothing, and the keyword is not created either.
  EXPECT_EQ(setName(*plain, QAXUnicodeString("ignored")), S_OK);
  EXPECT_EQ(getName(*plain, state, name), S_OK);
  EXPECT_EQ(state, NotValued);
  EXPECT_EQ(GetText(withoutKeyword, "Name"), "") << "nothing written";
}

TEST_F(QAXCatalogServicesNamesTest, KeywordOfAKeywordValue) {
  KeywordOfValueFn* find = LibraryFunction<KeywordOfValueFn>(kKeywordOfValue);
  ASSERT_NE(find, nullptr);
  ChapterTree tree;
  TreeChapter* chapter = tree.Add("Bolts", true);
  chapter->AddKeyword("Size", "Size");
  chapter->AddKeyword("Len", "Length"); // found by its display name only
  QAXISpecObject_var size = Make("QAXCatalogValue", "Size.3");
  // "Length.1" cuts to "Length", which is the display name of the keyword "Len". Only the
  // keyword's own name counts, so this is answered like a name the chapter does not know at all.
  QAXISpecObject_var length = Make("QAXCatalogValue", "Length.1");
  QAXISpecObject_var other = Make("QAXCatalogValue", "Thread");
  QAXICatalogKeyword* keyword = nullptr;
  ASSERT_EQ(find(*chapter, *size, keyword), S_OK);
  ASSERT_NE(keyword, nullptr);
  EXPECT_EQ(keyword->GetName().ToUTF8(), "Size");
  keyword->Release();
  keyword = reinterpret_cast<QAXICatalogKeyword*>(0x1);
  EXPECT_EQ(find(*chapter, *length, keyword), S_FALSE) << "a name that is not the keyword's own";
  EXPECT_EQ(keyword, nullptr);
  EXPECT_EQ(find(*chapter, *other, keyword), S_FALSE);
  EXPECT_EQ(keyword, nullptr);
  // Checked before the double is changed: a keyword that is simply missing must not log a failed
  // check.
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
  // From here the chapter reports success for a missing keyword without giving one. The function
  // must not pass that on as found: it answers S_FALSE and logs the null keyword.
  chapter->AnswerMissing(S_OK);
  EXPECT_EQ(find(*chapter, *other, keyword), S_FALSE) << "a success without keyword";
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:opKeyword != NULL"));
}

TEST_F(QAXCatalogServicesNamesTest, FatherChapterNeedsAPointingDescription) {
  FatherFn* father = LibraryFunction<FatherFn>(kFather);
  ASSERT_NE(father, nullptr);
  QAXICatalogChapter* found = nullptr;
  // A null chapter is refused with E_FAIL before anything is looked up on it.
  EXPECT_EQ(father(nullptr, found), E_FAIL);
  ChapterTree tree;
  // The tree's chapters are plain doubles without a feature behind them, so no description
  // pointing to one can be found, and the output stays null.
  EXPECT_EQ(father(tree.Add("Bolts", true), found), E_FAIL) << "no features";
  EXPECT_EQ(found, nullptr);
}

} // namespace
