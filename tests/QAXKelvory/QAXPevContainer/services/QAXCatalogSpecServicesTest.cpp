// Query texts read back by QAXCatalogSpecServices: the display text of the generative table and
// the split into keywords, operators, values and connectors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KelvoryLibraryCalls.h"
#include "QAXListValQAXUnicodeString.h"

namespace {

using kelvory::test::KelvoryLoaded;
using kelvory::test::LibraryFunction;
using Texts = std::vector<std::string>;

using ConvertFn = HRESULT(const QAXUnicodeString&, QAXUnicodeString&);
using ParseFn = HRESULT(QAXUnicodeString, QAXListValQAXUnicodeString&, QAXListValQAXUnicodeString&,
                        QAXListValQAXUnicodeString&, QAXListValQAXUnicodeString&);
// Mangled names of the two functions, looked up in the loaded library. They encode the parameter
// types, so a changed signature is no longer found under the old name. Nothing compares them with
// ConvertFn and ParseFn, which must be kept in step by hand.
const char* const kConvert =
    "_ZN22QAXCatalogSpecServices16ConvertQueryTextERK16QAXUnicodeStringRS0_";
const char* const kParse = "_ZN22QAXCatalogSpecServices10ParseQueryE16QAXUnicodeStringR26QAXListVal"
                           "QAXUnicodeStringS2_S2_S2_";

// Plain strings let whole lists be compared in one expectation and printed readably when they
// differ.
Texts AsTexts(const QAXListValQAXUnicodeString& iList) {
  Texts texts;
  for (const QAXUnicodeString& t : iList)
    texts.push_back(t.ToUTF8());
  return texts;
}

// One query text with what both functions must make of it. parsed and the four lists belong to the
// parse, display and converted to the conversion.
struct QueryRow {
  const char* what;
  const char* query;
  // The keyword, operator and value lists run in parallel: the same index in each describes one
  // comparison.
  Texts keywords;
  Texts operators;
  Texts values;
  // The text between one item's closing ')' and the start of the next item, spaces included. A
  // fully parsed query has one connector fewer than it has items.
  Texts connectors;
  HRESULT parsed;
  // Empty whenever the conversion fails, even if items before the fault were read.
  const char* display;
  HRESULT converted;
};

// An item starts at (x." and ends at the first ')' after it. In (((x."Size">=10)) AND
// ((x."Name"<="M"))) the first item therefore ends right after 10, and the connector is ") AND ("
// with the leftover brackets. The two brackets before the first item and those after the last are
// dropped from the display text. In the last row the connector is stored before the second item
// turns out to be broken, so it stays in the list beside the one good item.
const QueryRow kRows[] = {
    {"one comparison with a bare value",
     R"((x."Size"==10))",
     {"Size"},
     {"=="},
     {"10"},
     {},
     S_OK,
     "(Size==10)",
     S_OK},
    {"a quoted String value loses its quotes",
     R"((x."Name"=="Bolt M8"))",
     {"Name"},
     {"=="},
     {"Bolt M8"},
     {},
     S_OK,
     "(Name==Bolt M8)",
     S_OK},
    {"a row without value",
     R"((x."Size"==NULL))",
     {"Size"},
     {"=="},
     {"NULL"},
     {},
     S_OK,
     "(Size==NULL)",
     S_OK},
    {"comparisons joined by AND",
     R"((x."Size"==10) AND (x."Name"<>"Nut"))",
     {"Size", "Name"},
     {"==", "<>"},
     {"10", "Nut"},
     {" AND "},
     S_OK,
     "(Size==10) AND (Name<>Nut)",
     S_OK},
    {"a filter combined with the query it refines",
     R"((((x."Size">=10)) AND ((x."Name"<="M"))))",
     {"Size", "Name"},
     {">=", "<="},
     {"10", "M"},
     {") AND ("},
     S_OK,
     "(Size>=10)) AND ((Name<=M)",
     S_OK},
    {"'>' with a two-digit value is read as '>' and the whole value",
     R"((x."Size">10))",
     {"Size"},
     {">"},
     {"10"},
     {},
     S_OK,
     "(Size>10)",
     S_OK},
    {"'<' likewise", R"((x."Size"<2.5))", {"Size"}, {"<"}, {"2.5"}, {}, S_OK, "(Size<2.5)", S_OK},
    {"'>' before a quoted value: split whole, the display text as it always read",
     R"((x."Name">"M"))",
     {"Name"},
     {">"},
     {"M"},
     {},
     S_OK,
     R"((Name>"M"))",
     S_OK},
    {"a text search shows *=",
     R"((x."Name".Search("bo")>=0))",
     {"Name"},
     {"*="},
     {"bo"},
     {},
     S_OK,
     "(Name*=bo)",
     S_OK},
    {"full-text items joined by OR",
     R"((x."Name".Search("bo")>=0) OR (x."Material".Search("bo")>=0))",
     {"Name", "Material"},
     {"*=", "*="},
     {"bo", "bo"},
     {" OR "},
     S_OK,
     "(Name*=bo) OR (Material*=bo)",
     S_OK},
    {"the ToString form: its keyword right, its head in the connector before it",
     R"((x."Name".Search("12")>=0) OR  ( ToString(x."Size").Search("12")>=0))",
     {"Name", "Size"},
     {"*=", ")."},
     {"12", R"(Search("12")"},
     {" OR  ( ToString"},
     S_OK,
     R"((Name*=12) OR  ( ToString(Size).Search("12"))",
     S_OK},
    {"text around the items is skipped",
     R"(not (x."Size"==10) at all)",
     {"Size"},
     {"=="},
     {"10"},
     {},
     S_OK,
     "(Size==10)",
     S_OK},
    {"a quoted value is cut at its first ')' and the scan goes on",
     R"((x."Name"=="a)b") AND (x."Size"==1))",
     {"Name", "Size"},
     {"==", "=="},
     {"", "1"},
     {R"(b") AND )"},
     S_OK,
     R"((Name==)b") AND (Size==1))",
     S_OK},
    {"an empty text", "", {}, {}, {}, {}, E_FAIL, "", E_FAIL},
    {"no item start", "Size==10", {}, {}, {}, {}, E_FAIL, "", E_FAIL},
    {"a keyword without its closing quote", R"((x."Size==10))", {}, {}, {}, {}, E_FAIL, "", E_FAIL},
    {"an item without ')'", R"((x."Size"==10)", {}, {}, {}, {}, E_FAIL, "", E_FAIL},
    {"a fault after a first item keeps that item",
     R"((x."Size"==10) AND (x."Name)",
     {"Size"},
     {"=="},
     {"10"},
     {" AND "},
     E_FAIL,
     "",
     E_FAIL},
};

// Adds nothing to its base; it gives these tests their own suite name.
class QAXCatalogSpecServicesTest : public KelvoryLoaded {};

TEST_F(QAXCatalogSpecServicesTest, QueryTextsAreReadBackItemByItem) {
  ConvertFn* convert = LibraryFunction<ConvertFn>(kConvert);
  ParseFn* parse = LibraryFunction<ParseFn>(kParse);
  ASSERT_TRUE(convert && parse);
  // The expectations in the loop are non-fatal, so one wrong row does not hide the results of the
  // rows after it.
  for (const QueryRow& row : kRows) {
    // All rows share the same expectation lines, so the trace is what tells which query failed.
    SCOPED_TRACE(row.what);
    // Lists that held something before: the parse starts from empty lists.
    QAXListValQAXUnicodeString keywords, values, operators, connectors;
    for (QAXListValQAXUnicodeString* list : {&keywords, &values, &operators, &connectors})
      list->Append("stale");
    // The parse takes values before operators, while QueryRow lists operators first. All four
    // lists have the same type, so swapped arguments would still compile.
    EXPECT_EQ(parse(row.query, keywords, values, operators, connectors), row.parsed);
    EXPECT_EQ(AsTexts(keywords), row.keywords);
    EXPECT_EQ(AsTexts(operators), row.operators);
    EXPECT_EQ(AsTexts(values), row.values);
    EXPECT_EQ(AsTexts(connectors), row.connectors);

    // The old text must be gone afterwards even when the conversion fails, since the failing rows
    // expect an empty display.
    QAXUnicodeString display("stale");
    EXPECT_EQ(convert(row.query, display), row.converted);
    EXPECT_EQ(display.ToUTF8(), row.display);
  }
}

TEST_F(QAXCatalogSpecServicesTest, TheDisplayTextMayReplaceTheQueryItWasMadeFrom) {
  ConvertFn* convert = LibraryFunction<ConvertFn>(kConvert);
  ASSERT_TRUE(convert);
  QAXUnicodeString text(R"((x."Size"==10))");
  // Input and output are the same object here, so the conversion must finish reading the query
  // before it clears or writes the result.
  EXPECT_EQ(convert(text, text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "(Size==10)");
}

} // namespace
