// Queries over the fixture catalog, in both modes: which descriptions each text selects, in order.
#include "QAXCatalogQueryMode.h"
#include "QAXGlobalFunctions.h"
#include "QAXIType.h"
#include "QAXParmDictionary.h"
#include "QueriesFixture.h"

namespace kelvory::test::queries {
namespace {

// One text with the names it must select in either mode. The two lists differ because mode 1 also
// walks the nuts.
struct Case {
  const char* query;
  Names screws; // mode 0 on Screws
  Names all;    // mode 1 on Fasteners
};

// In the order of the chapter's list. "Blank" belongs here because an empty text evaluates nothing
// and so keeps a description without values.
const Names kScrews = {"M3", "M4", "M5", "M6 nylon", "Blank"};
const Names kNuts = {"N4", "N8", "N2"};

// Joins without sorting or dropping duplicates, as mode 1 lists one end chapter after the other:
// N4 comes after "Blank", not next to M4.
Names Both(const Names& iFirst, const Names& iSecond) {
  Names joined = iFirst;
  joined.insert(joined.end(), iSecond.begin(), iSecond.end());
  return joined;
}

class RunQueryTest : public QueriesTest {};

TEST_F(RunQueryTest, EachQuerySelectsItsDescriptionsInListOrder) {
  // The literal 0.45cm is 0.0045 in metres, so M4, stored as 0.004, passes and M5 does not.
  // "Blank" appears in neither of the two Coated rows, since a comparison with a missing value
  // does not match; comparing with NULL is what selects it. A keyword that does not exist selects
  // nothing and is no invalid text.
  const Case cases[] = {
      {"", kScrews, Both(kScrews, kNuts)},
      {"(x.\"Size\"==4)", {"M4"}, {"M4", "N4"}},
      // Values are stored in metres; the literal is read in its own unit.
      {"(x.\"Diameter\">=4mm)", {"M4", "M5", "M6 nylon"}, {"M4", "M5", "M6 nylon", "N4", "N8"}},
      {"(x.\"Diameter\"<0.45cm)", {"M3", "M4"}, {"M3", "M4", "N4", "N2"}},
      {"(x.\"Diameter\">=4mm) AND (x.\"Material\"==\"Steel\")", {"M5"}, {"M5", "N4"}},
      {"(x.\"Coated\"==TRUE)", {"M3", "M5"}, {"M3", "M5"}},
      {"(x.\"Coated\"==FALSE)", {"M4", "M6 nylon"}, {"M4", "M6 nylon"}},
      {"(x.\"Ratio\">1.0) AND (x.\"Material\"<>\"Steel\")", {"M4", "M6 nylon"}, {"M4", "M6 nylon"}},
      // Text searches, of a String keyword and of another type through ToString.
      {"(x.\"Material\".Search(\"teel\")>=0)", {"M3", "M5"}, {"M3", "M5", "N4", "N8"}},
      {" ( ToString(x.\"Size\").Search(\"4\")>=0)", {"M4"}, {"M4", "N4"}},
      {"(x.\"Size\"==NULL)", {"Blank"}, {"Blank"}},
      {"(x.\"Size\">100)", {}, {}},
      {"(x.\"NoSuchKeyword\"==1)", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(_screws.get(), c.query, CatalogQueryOnChapter), c.screws) << c.query;
    EXPECT_EQ(Run(_fasteners.get(), c.query, CatalogQueryOnEndChapters), c.all) << c.query;
  }
}

TEST_F(RunQueryTest, TheResultKeepsChapterTextAndMode) {
  Ref<QAXICatalogQuery> query = QueryOf(_fasteners.get());
  ASSERT_TRUE(query);
  // Mode 2 is neither of the two named modes. A result is still handed out for it, with the mode
  // as given, even where the text selects nothing.
  for (int mode : {0, 1, 2}) {
    for (const char* text : {"", "(x.\"Size\"==4)"}) {
      Ref<QAXICatalogQueryResult> result(query->RunQuery(text, mode));
      ASSERT_TRUE(result) << text;
      EXPECT_EQ(result->GetQuery().ToUTF8(), text);
      EXPECT_EQ(result->GetQueryMode(), mode);
      Ref<QAXICatalogChapter> chapter(result->GetChapter());
      ASSERT_TRUE(chapter);
      // Compared by implementation, since two interface pointers of one chapter need not be equal.
      EXPECT_EQ(chapter->GetImpl(), _fasteners->GetImpl());
    }
  }
}

TEST_F(RunQueryTest, OtherModesGiveTheChapterItselfOnlyWithoutText) {
  // The names are those of the two chapters directly under Fasteners: mode 2 does not go down to
  // the screws and nuts in them.
  EXPECT_EQ(Run(_fasteners.get(), "", 2), (Names{"Screws", "Nuts"}));
  EXPECT_EQ(Run(_fasteners.get(), "(x.\"Size\"==4)", 2), Names{});
  EXPECT_EQ(Run(_screws.get(), "(x.\"Size\"==4)", -1), Names{});
}

TEST_F(RunQueryTest, ModeOneOnAnEndChapterSearchesThatChapter) {
  // N2 stays behind N4: the selection follows the list, not the values compared.
  EXPECT_EQ(Run(_nuts.get(), "(x.\"Size\"<5)", CatalogQueryOnEndChapters), (Names{"N4", "N2"}));
}

// Kept as the query frame has always relied on: a text the evaluator refuses filters nothing in
// mode 0, and selects nothing in mode 1.
TEST_F(RunQueryTest, AnInvalidTextSelectsEverythingInModeZeroAndNothingInModeOne) {
  // Three ways to be refused: an unknown operator, an open parenthesis and an unknown function.
  for (const char* text : {"(x.\"Size\"===4)", "(x.\"Size\"==4", "NoSuchFunction(x)"}) {
    EXPECT_EQ(Run(_screws.get(), text, CatalogQueryOnChapter), kScrews) << text;
    EXPECT_EQ(Run(_fasteners.get(), text, CatalogQueryOnEndChapters), Names{}) << text;
  }
}

TEST_F(RunQueryTest, TheHResultFormFailsOnAnInvalidTextAndReleasesWhatItHeld) {
  Ref<QAXICatalogQuery> query = QueryOf(_screws.get());
  ASSERT_TRUE(query);
  for (int mode : {CatalogQueryOnChapter, CatalogQueryOnEndChapters}) {
    // Kept as a plain pointer on purpose: a Ref would release it a second time after the failing
    // call below.
    QAXICatalogQueryResult* result = query->RunQuery("", mode);
    ASSERT_NE(result, nullptr);
    // The result held is released by the call, as its one reference.
    EXPECT_EQ(query->RunQuery(result, "(x.\"Size\"===4)", mode), E_FAIL);
    // Set to null, so that the caller cannot go on using the result just released.
    EXPECT_EQ(result, nullptr);
  }
}

TEST_F(RunQueryTest, TheHResultFormGivesTheSameSelection) {
  const char* texts[] = {"", "(x.\"Diameter\">=4mm)", "(x.\"Material\".Search(\"teel\")>=0)"};
  for (const char* text : texts) {
    for (int mode : {0, 1, 2}) {
      Ref<QAXICatalogQuery> query = QueryOf(_fasteners.get());
      // Must start as null, because the call releases a result it is given.
      QAXICatalogQueryResult* result = nullptr;
      EXPECT_EQ(query->RunQuery(result, text, mode), S_OK) << text;
      // Takes over the caller's reference; the plain pointer stays usable as long as this lives.
      Ref<QAXICatalogQueryResult> held(result);
      EXPECT_EQ(NamesOf(result), Run(_fasteners.get(), text, mode)) << text << " " << mode;
    }
  }
}

TEST_F(RunQueryTest, ConsecutiveQueriesAgreeAndLeaveNoChapterType) {
  // The second round would meet whatever type or columns the first one left behind.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Run(_screws.get(), "(x.\"Size\">=5)", CatalogQueryOnChapter),
              (Names{"M5", "M6 nylon"}));
    // The lookup must fail after a query: a type under this name that stayed in the global
    // dictionary would be visible beyond the query.
    QAXIType* type = nullptr;
    EXPECT_EQ(QAXGlobalFunctions::GetTypeDictionary()->FindType("QAXCatalogChapter", type), E_FAIL);
    EXPECT_EQ(type, nullptr);
  }
}

} // namespace
} // namespace kelvory::test::queries
