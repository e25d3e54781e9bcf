// A query reads a keyword's value from the value feature that the name rule finds (the first
// feature of the description's "KeywordsValues" whose cut name is the keyword's name), also when
// the features no longer stand in the keywords' order.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "QAXCatalogQueryMode.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecObject.h"
#include "QueriesFixture.h"

namespace kelvory::test::queries {
namespace {

class ValuePositionsTest : public QueriesTest {
public:
  using QueriesTest::_screws;
  // The list of a feature (a chapter's "Keywords", a description's "KeywordsValues").
  struct List {
    Ref<QAXISpecAttrAccess> access;
    Ref<QAXISpecAttrKey> key;
  };
  List ListOf(QAXBaseUnknown* iObject, const char* iName) {
    void* found = nullptr;
    iObject->QueryInterface(IID_QAXISpecAttrAccess, &found);
    List list{Ref<QAXISpecAttrAccess>(static_cast<QAXISpecAttrAccess*>(found)), {}};
    if (list.access)
      list.key = Ref<QAXISpecAttrKey>(list.access->GetAttrKey(iName));
    return list;
  }
  void Move(QAXBaseUnknown* iObject, const char* iList, int iFrom, int iTo) {
    List list = ListOf(iObject, iList);
    ASSERT_TRUE(list.access && list.key);
    ASSERT_EQ(list.access->MoveValue(list.key.get(), iFrom, iTo), S_OK);
  }
  // Renames the value feature at the position of the description's list.
  void RenameValue(const char* iDescription, int iPosition, const char* iName) {
    Ref<QAXICatalogDescription> description = DescriptionNamed(*_screws, iDescription);
    ASSERT_TRUE(description);
    List list = ListOf(description.get(), "KeywordsValues");
    ASSERT_TRUE(list.access && list.key);
    Ref<QAXISpecObject> value(list.access->GetSpecObject(list.key.get(), iPosition));
    ASSERT_TRUE(value);
    ASSERT_EQ(value->SetName(iName), S_OK);
  }
  // The descriptions of Screws whose value of the keyword, read by name, satisfies iTest.
  Names ByName(const char* iKeyword, const std::function<bool(const QAXUnicodeString&)>& iTest) {
    Names names;
    for (const char* name : {"M3", "M4", "M5", "M6 nylon", "Blank"}) {
      Ref<QAXICatalogDescription> description = DescriptionNamed(*_screws, name);
      QAXUnicodeString text;
      if (description && SUCCEEDED(description->GetValue(iKeyword, text)) && iTest(text))
        names.push_back(name);
    }
    return names;
  }
};

struct Layout {
  const char* what;
  std::function<void(ValuePositionsTest&)> apply;
};

const Layout kLayouts[] = {
    {"as made", [](ValuePositionsTest&) {}},
    {"keywords moved",
     [](ValuePositionsTest& t) {
       t.Move(t._screws.get(), "Keywords", 1, 5);
       t.Move(t._screws.get(), "Keywords", 4, 1);
     }},
    {"a description's values moved",
     [](ValuePositionsTest& t) {
       Ref<QAXICatalogDescription> m5 = DescriptionNamed(*t._screws, "M5");
       ASSERT_TRUE(m5);
       t.Move(m5.get(), "KeywordsValues", 1, 4);
     }},
    // M3's first feature now bears the name of a later keyword: the name rule finds it for
    // "Material" (it holds no string) and finds no feature for "Size".
    {"an earlier feature named after a later keyword",
     [](ValuePositionsTest& t) { t.RenameValue("M3", 1, "Material.4"); }},
    // Names of wider units than a byte, or of accented ones, compared as the name rule does.
    {"a feature renamed with a unit above 0xFF",
     [](ValuePositionsTest& t) { t.RenameValue("M4", 1, "Size\u03a9.1"); }},
    {"a feature renamed with an accent",
     [](ValuePositionsTest& t) { t.RenameValue("M5", 2, "Mat\u00e9rial.2"); }},
    // Number suffixes that a cut removes whole, in part or not at all.
    {"features renamed with number suffixes",
     [](ValuePositionsTest& t) {
       t.RenameValue("M3", 1, "Size");
       t.RenameValue("M4", 1, "Size..1");
       t.RenameValue("M5", 1, "Size.2.30");
       t.RenameValue("M6 nylon", 1, "Size1.2");
       t.RenameValue("Blank", 2, "Material.1.");
     }},
    // Names of eight units or more whose suffixes are read a word at a time when they can be.
    {"features renamed with long number suffixes",
     [](ValuePositionsTest& t) {
       t.RenameValue("M3", 3, "Material.12345678");
       t.RenameValue("M4", 3, "Material.123456789");
       t.RenameValue("M5", 5, "Diameter.1.2345");
       t.RenameValue("M6 nylon", 4, "Coated.12:");
       t.RenameValue("Blank", 1, "Size.12/");
     }},
    {"a keyword removed",
     [](ValuePositionsTest& t) {
       Ref<QAXICatalogKeyword> ratio(t._screws->FindKeyword("Ratio"));
       ASSERT_TRUE(ratio);
       ASSERT_EQ(t._screws->RemoveKeyword(ratio.get()), S_OK);
     }},
    // What a binding keeps from one description to the next answers for none of these: a
    // description that adds an attribute of its own, one of its own version, one with a shorter
    // list of values than the others, between descriptions that have none of it.
    {"a description that adds an attribute",
     [](ValuePositionsTest& t) {
       Ref<QAXICatalogDescription> m4 = DescriptionNamed(*t._screws, "M4");
       ASSERT_TRUE(m4);
       void* found = nullptr;
       m4->QueryInterface(IID_QAXISpecObject, &found);
       Ref<QAXISpecObject> feature(static_cast<QAXISpecObject*>(found));
       ASSERT_TRUE(feature);
       Ref<QAXISpecAttrKey> added(feature->AddAttribute("Own", 28));
       ASSERT_TRUE(added);
     }},
    {"a description of its own version",
     [](ValuePositionsTest& t) {
       Ref<QAXICatalogDescription> m5 = DescriptionNamed(*t._screws, "M5");
       ASSERT_TRUE(m5);
       kelvory::test::SetInteger(m5.get(), "Version", 7);
     }},
    {"a description's last value removed",
     [](ValuePositionsTest& t) {
       Ref<QAXICatalogDescription> m4 = DescriptionNamed(*t._screws, "M4");
       ASSERT_TRUE(m4);
       auto list = t.ListOf(m4.get(), "KeywordsValues");
       ASSERT_TRUE(list.access && list.key);
       const int size = list.access->GetListSize(list.key.get());
       ASSERT_GT(size, 1);
       ASSERT_EQ(list.access->RemovePosition(list.key.get(), size), S_OK);
     }},
};

class ValuePositionsLayoutTest : public ValuePositionsTest,
                                 public ::testing::WithParamInterface<int> {};

TEST_P(ValuePositionsLayoutTest, QueriesFindWhatTheNameRuleFinds) {
  const Layout& layout = kLayouts[GetParam()];
  ASSERT_NO_FATAL_FAILURE(layout.apply(*this));
  const auto number = [](const QAXUnicodeString& iText) { return std::stod(iText.ToUTF8()); };
  EXPECT_EQ(Run(_screws.get(), "(x.\"Size\">=4)", CatalogQueryOnChapter),
            ByName("Size", [&](const QAXUnicodeString& v) { return number(v) >= 4; }))
      << layout.what;
  EXPECT_EQ(Run(_screws.get(), "(x.\"Material\"==\"Steel\")", CatalogQueryOnChapter),
            ByName("Material", [](const QAXUnicodeString& v) { return v.ToUTF8() == "Steel"; }))
      << layout.what;
  EXPECT_EQ(Run(_screws.get(), "(x.\"Coated\"==true)", CatalogQueryOnChapter),
            ByName("Coated", [](const QAXUnicodeString& v) { return v.ToUTF8() == "true"; }))
      << layout.what;
  // A magnitude's text is in the keyword's unit: its stored value (metres) decides here.
  Names wide;
  for (const char* name : {"M3", "M4", "M5", "M6 nylon", "Blank"}) {
    Ref<QAXICatalogDescription> description = DescriptionNamed(*_screws, name);
    double metres = 0.0;
    if (description && SUCCEEDED(description->GetDouble("Diameter", metres)) &&
        metres >= 0.005 - 1e-12)
      wide.push_back(name);
  }
  EXPECT_EQ(Run(_screws.get(), "(x.\"Diameter\">=5mm)", CatalogQueryOnChapter), wide)
      << layout.what;
}

// The first query over the chapter reads its columns one after the other, each resuming from what
// the earlier ones learned of a description's positions: in either order, and with columns first
// read at later descriptions (an OR that its first operand decides), the result is the one of the
// name rule.
TEST_P(ValuePositionsLayoutTest, AFirstQueryOfSeveralColumnsFindsWhatTheNameRuleFinds) {
  const Layout& layout = kLayouts[GetParam()];
  ASSERT_NO_FATAL_FAILURE(layout.apply(*this));
  const auto both = [&](const Names& iFirst, const Names& iSecond) {
    Names common;
    for (const std::string& name : iFirst)
      if (std::find(iSecond.begin(), iSecond.end(), name) != iSecond.end())
        common.push_back(name);
    return common;
  };
  const Names steel =
      ByName("Material", [](const QAXUnicodeString& v) { return v.ToUTF8() == "Steel"; });
  const Names coated =
      ByName("Coated", [](const QAXUnicodeString& v) { return v.ToUTF8() == "true"; });
  const auto either = [&](const Names& iFirst, const Names& iSecond) {
    Names any;
    for (const char* name : {"M3", "M4", "M5", "M6 nylon", "Blank"})
      if (std::find(iFirst.begin(), iFirst.end(), name) != iFirst.end() ||
          std::find(iSecond.begin(), iSecond.end(), name) != iSecond.end())
        any.push_back(name);
    return any;
  };
  const Names large =
      ByName("Size", [](const QAXUnicodeString& v) { return std::stod(v.ToUTF8()) >= 4; });
  const Names small =
      ByName("Size", [](const QAXUnicodeString& v) { return std::stod(v.ToUTF8()) <= 3; });
  const Names brass =
      ByName("Material", [](const QAXUnicodeString& v) { return v.ToUTF8() == "Brass"; });
  const struct {
    const char* query;
    Names expected;
  } cases[] = {
      {"(x.\"Coated\"==true) AND (x.\"Material\"==\"Steel\") AND (x.\"Size\">=4)",
       both(both(coated, steel), large)},
      {"(x.\"Size\">=4) AND (x.\"Material\"==\"Steel\")", both(large, steel)},
      {"(x.\"Material\"==\"Steel\") AND (x.\"Coated\"==true)", both(steel, coated)},
      {"((x.\"Size\"<=3) OR (x.\"Material\"==\"Brass\")) OR (x.\"Coated\"==true)",
       either(either(small, brass), coated)},
  };
  for (const auto& c : cases) {
    // Each a first query: a change of the model drops what an earlier one read.
    ASSERT_NO_FATAL_FAILURE(Move(_screws.get(), "Keywords", 1, 2));
    ASSERT_NO_FATAL_FAILURE(Move(_screws.get(), "Keywords", 2, 1));
    EXPECT_EQ(Run(_screws.get(), c.query, CatalogQueryOnChapter), c.expected)
        << layout.what << ": " << c.query;
    // The next query reads every description's value in the columns the first one read.
    EXPECT_EQ(Run(_screws.get(), "(x.\"Material\"==\"Steel\") OR (x.\"Coated\"==true)",
                  CatalogQueryOnChapter),
              either(steel, coated))
        << layout.what << ": after " << c.query;
  }
}

// A walk that reads the last keyword checks every position of each description; the descriptions'
// own reads rely on it only while the model stays as it was: a value feature renamed afterwards
// (after the name of a later keyword) is read by the name rule again, and a description whose
// values the walk found out of order is read by the name rule all along.
TEST_F(ValuePositionsTest, ADescriptionsOwnReadsAfterAWalkFollowTheNameRule) {
  Ref<QAXICatalogDescription> m5 = DescriptionNamed(*_screws, "M5");
  ASSERT_TRUE(m5);
  ASSERT_NO_FATAL_FAILURE(Move(m5.get(), "KeywordsValues", 1, 4));
  EXPECT_EQ(Run(_screws.get(), "(x.\"Diameter\">=0mm)", CatalogQueryOnChapter),
            (Names{"M3", "M4", "M5", "M6 nylon"}));
  const auto value = [](QAXICatalogDescription& iDescription, const char* iKeyword) {
    QAXUnicodeString text;
    return SUCCEEDED(iDescription.GetValue(iKeyword, text)) ? text.ToUTF8() : "(none)";
  };
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  ASSERT_TRUE(m3);
  EXPECT_EQ(value(*m3, "Size"), "3");
  EXPECT_EQ(value(*m3, "Material"), "Steel");
  EXPECT_EQ(value(*m5, "Size"), "5");
  EXPECT_EQ(value(*m5, "Coated"), "true");
  ASSERT_NO_FATAL_FAILURE(RenameValue("M3", 1, "Material.4"));
  EXPECT_EQ(value(*m3, "Size"), "(none)");
  EXPECT_EQ(value(*m3, "Material"), "(none)") << "the renamed feature holds no string";
  EXPECT_EQ(value(*m3, "Ratio"), "0.50000");
}

// After a walk has checked every position, reads by name in any order — a row's keywords forwards
// or backwards, twice in a row, or alternating between descriptions — answer what they answered
// before the walk, and a value written in between is read back while the others stay.
TEST_F(ValuePositionsTest, ReadsAfterAWalkInAnyOrderAnswerAsBefore) {
  const char* const descriptions[] = {"M3", "M4", "M5", "M6 nylon", "Blank"};
  const char* const keywords[] = {"Size", "Ratio", "Material", "Coated", "Diameter"};
  const auto value = [&](const char* iDescription, const char* iKeyword) {
    Ref<QAXICatalogDescription> description = DescriptionNamed(*_screws, iDescription);
    QAXUnicodeString text;
    return description && SUCCEEDED(description->GetValue(iKeyword, text)) ? text.ToUTF8()
                                                                           : "(none)";
  };
  std::map<std::pair<std::string, std::string>, std::string> before;
  for (const char* d : descriptions)
    for (const char* k : keywords)
      before[{d, k}] = value(d, k);
  EXPECT_EQ(Run(_screws.get(), "(x.\"Diameter\">=0mm)", CatalogQueryOnChapter),
            (Names{"M3", "M4", "M5", "M6 nylon"}));
  struct Read {
    const char* description;
    const char* keyword;
  };
  const Read reads[] = {
      {"M3", "Size"},       {"M3", "Ratio"},    {"M3", "Material"},    {"M3", "Coated"},
      {"M3", "Diameter"},   {"M4", "Diameter"}, {"M4", "Coated"},      {"M4", "Material"},
      {"M4", "Ratio"},      {"M4", "Size"},     {"M5", "Material"},    {"M5", "Material"},
      {"M6 nylon", "Size"}, {"M5", "Size"},     {"M6 nylon", "Ratio"}, {"M5", "Coated"},
      {"Blank", "Size"},    {"M3", "Coated"},   {"Blank", "Material"}, {"M3", "Size"}};
  for (const Read& read : reads)
    EXPECT_EQ(value(read.description, read.keyword), (before[{read.description, read.keyword}]))
        << read.description << " " << read.keyword;
  Ref<QAXICatalogDescription> m4 = DescriptionNamed(*_screws, "M4");
  ASSERT_TRUE(m4);
  ASSERT_EQ(m4->SetInteger("Size", 7), S_OK);
  before[{"M4", "Size"}] = "7";
  for (const Read& read : reads)
    EXPECT_EQ(value(read.description, read.keyword), (before[{read.description, read.keyword}]))
        << read.description << " " << read.keyword << " after the write";
}

// After a walk has checked every position, the descriptions' typed reads and writes still find
// what the name rule finds: each keyword its own feature, a name that no feature bears (nor a
// part of one) nothing, and a write lands where the next query reads.
TEST_F(ValuePositionsTest, TypedReadsAndWritesAfterAWalkFollowTheNameRule) {
  EXPECT_EQ(Run(_screws.get(), "(x.\"Diameter\">=0mm)", CatalogQueryOnChapter),
            (Names{"M3", "M4", "M5", "M6 nylon"}));
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  Ref<QAXICatalogDescription> m4 = DescriptionNamed(*_screws, "M4");
  ASSERT_TRUE(m3 && m4);
  int size = 0;
  double real = 0.0;
  unsigned char coated = 0;
  QAXUnicodeString text;
  EXPECT_EQ(m3->GetInteger("Size", size), S_OK);
  EXPECT_EQ(size, 3);
  EXPECT_EQ(m3->GetDouble("Ratio", real), S_OK);
  EXPECT_EQ(real, 0.5);
  EXPECT_EQ(m3->GetBoolean("Coated", coated), S_OK);
  EXPECT_EQ(coated, 1);
  EXPECT_EQ(m4->GetString("Material", text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "Brass");
  EXPECT_EQ(m4->GetDouble("Diameter", real), S_OK);
  EXPECT_EQ(real, 0.004);
  for (const char* absent : {"Thread", "Diam", "Diameter.1", "size"})
    EXPECT_TRUE(FAILED(m3->GetDouble(absent, real))) << absent;
  ASSERT_EQ(m3->SetInteger("Size", 9), S_OK);
  EXPECT_EQ(m3->GetInteger("Size", size), S_OK);
  EXPECT_EQ(size, 9);
  EXPECT_EQ(Run(_screws.get(), "(x.\"Size\"==9)", CatalogQueryOnChapter), (Names{"M3"}));
  EXPECT_EQ(m4->GetInteger("Size", size), S_OK);
  EXPECT_EQ(size, 4);
}

// A chapter of many descriptions is read by parts: columns first read at later descriptions, in
// later parts of the list, and a description whose values stand out of order, still give the
// results of the name rule, in the first query and in the next one.
TEST_F(ValuePositionsTest, ColumnsFirstReadAnywhereInALongListFollowTheNameRule) {
  Ref<QAXICatalogChapter> bulk = NewChapter("Bulk", true);
  ASSERT_TRUE(bulk);
  std::vector<std::string> names;
  for (int i = 0; i < 700; ++i)
    names.push_back("D" + std::to_string(i));
  ChapterTable table{{{"A", "Integer"}, {"B", "String"}, {"C", "Real"}}, {}};
  for (int i = 0; i < 700; ++i)
    table.rows.push_back({names[i].c_str(), {i % 7, i % 3 == 0 ? "x" : "y", i * 0.5}});
  std::vector<Ref<QAXICatalogDescription>> made;
  ASSERT_NO_FATAL_FAILURE(Fill(*bulk, table, &made));
  ASSERT_EQ(made.size(), 700u);
  ASSERT_NO_FATAL_FAILURE(Move(made[400].get(), "KeywordsValues", 1, 3));
  struct Read {
    int a = -1;
    std::string b;
    double c = -1;
  };
  const auto expected = [&](const std::function<bool(const Read&)>& iTest) {
    Names selected;
    for (std::size_t i = 0; i < made.size(); ++i) {
      Read read;
      QAXUnicodeString text;
      made[i]->GetInteger("A", read.a);
      if (SUCCEEDED(made[i]->GetString("B", text)))
        read.b = text.ToUTF8();
      made[i]->GetDouble("C", read.c);
      if (iTest(read))
        selected.push_back(names[i]);
    }
    return selected;
  };
  const struct {
    const char* query;
    std::function<bool(const Read&)> test;
  } queries[] = {
      {"(x.\"A\"==0) OR (x.\"B\"==\"x\")", [](const Read& r) { return r.a == 0 || r.b == "x"; }},
      {"(x.\"A\">=6) AND (x.\"C\">=150)", [](const Read& r) { return r.a >= 6 && r.c >= 150; }},
      {"(x.\"B\"==\"x\") AND (x.\"C\"<200) AND (x.\"A\"<3)",
       [](const Read& r) { return r.b == "x" && r.c < 200 && r.a < 3; }},
  };
  for (const auto& q : queries)
    EXPECT_EQ(Run(bulk.get(), q.query, CatalogQueryOnChapter), expected(q.test)) << q.query;
}

// A first query reads a text column as the descriptions hold the texts, plain ASCII of any length
// and texts beyond it alike: each equality selects the one description that holds its text.
TEST_F(ValuePositionsTest, AFirstQueryComparesTextsAsTheDescriptionsHoldThem) {
  Ref<QAXICatalogChapter> texts = NewChapter("Texts", true);
  ASSERT_TRUE(texts);
  const struct {
    const char* name;
    std::u16string text;
  } held[] = {{"short", u"Steel"},
              {"steel long", u"Steel, stainless, cold drawn and ground to a tolerance of h9 in "
                             u"bars of three metres"},
              {"accents", u"Stahl d\u00e9j\u00e0 \u00b0C"},
              {"astral", u"Steel \U0001F600"},
              {"empty", u""}};
  ChapterTable table{{{"T", "String"}, {"N", "Integer"}}, {}};
  for (const auto& h : held)
    table.rows.push_back({h.name, {"placeholder", 1}});
  std::vector<Ref<QAXICatalogDescription>> made;
  ASSERT_NO_FATAL_FAILURE(Fill(*texts, table, &made));
  ASSERT_EQ(made.size(), std::size(held));
  for (std::size_t i = 0; i < made.size(); ++i)
    ASSERT_EQ(made[i]->SetString("T", QAXUnicodeString(held[i].text)), S_OK) << held[i].name;
  for (const auto& h : held) {
    // Each a first query: a change of the model drops the columns an earlier one read.
    ASSERT_NO_FATAL_FAILURE(Move(texts.get(), "Keywords", 1, 2));
    ASSERT_NO_FATAL_FAILURE(Move(texts.get(), "Keywords", 2, 1));
    const std::string query = "(x.\"T\"==\"" + QAXUnicodeString(h.text).ToUTF8() + "\")";
    EXPECT_EQ(Run(texts.get(), query, CatalogQueryOnChapter), Names{h.name}) << h.name;
  }
}

// A first query over a reopened chapter reads each description's own catalog version: one that
// holds a version of its own among descriptions that read their shared reference's reads its
// values where that version keeps them (none: it holds them as value features). Each round gives
// one more description its own version, in the middle, first and last of the walk.
TEST_F(ValuePositionsTest, AFirstQueryReadsADescriptionsOwnVersion) {
  Names expected{"M3", "M4", "M5", "M6 nylon"};
  for (const char* own : {"M4", "M3", "M6 nylon"}) {
    SCOPED_TRACE(own);
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
    QAXICatalogChapter* found = nullptr;
    ASSERT_EQ(_factory->FindChapter("Screws", found), S_OK);
    _screws.reset(found);
    Ref<QAXICatalogDescription> description = DescriptionNamed(*_screws, own);
    ASSERT_TRUE(description);
    kelvory::test::SetInteger(description.get(), "Version", 5);
    expected.erase(std::find(expected.begin(), expected.end(), own));
    EXPECT_EQ(Run(_screws.get(), "(x.\"Size\">=3)", CatalogQueryOnChapter), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ValuePositionsLayoutTest,
                         ::testing::Range(0, (int)std::size(kLayouts)));

} // namespace
} // namespace kelvory::test::queries
