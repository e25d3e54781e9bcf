// Keyword rows: what the user enters becomes one item of query text, exactly as the query
// language reads it; a value that would change the query's structure gives no item.
#include <gtest/gtest.h>

#include "QAXDlgCombo.h"
#include "QAXDlgLabel.h"
#include "ViewFramesFixture.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::view;

// Both paths name row 00000, so a test can drive one row at a time. A test that makes several must
// destroy "Window/Rows" before the next, or the paths would not lead to the new row.
constexpr const char* kValueFrame = "Window/Rows/Keyword00000/Frame";
constexpr const char* kOperator = "Window/Rows/Keyword00000/Operator";

// Each test makes a row for a parameter, enters a value and picks an operator through the driver,
// then asks the row for its query text.
class QAXJomFrameKeywordValueTest : public ViewFramesTest {
protected:
  // The row's item after the value (none: left unset) and the operator line of that text.
  std::string ItemOf(void* iRow, const char* iValue, const char* iOperator) {
    // Null and "" differ: null enters nothing and leaves the parameter unset, which gives NULL in
    // the item, while "" is entered as a value and gives an empty string literal.
    if (iValue) {
      EXPECT_EQ(QAXDlgDriver::EnterParameterValue(kValueFrame, iValue), S_OK) << iValue;
    }
    QAXDlgCombo* combo = _calls.rowOperator(iRow);
    // Stays -1 when the type does not offer the operator, and the check after the loop then
    // reports it.
    int line = -1;
    for (int i = 0; i < combo->GetLineCount(); ++i)
      if (combo->GetLine(i).ToUTF8() == iOperator)
        line = i;
    EXPECT_GE(line, 0) << "no operator " << iOperator;
    // The operator is picked after the value because entering a value into a row without an
    // operator picks "==" by itself. Picked first, the empty operator would be replaced and its
    // row in the table would give an item.
    EXPECT_EQ(QAXDlgDriver::SelectComboLine(kOperator, line), S_OK);
    // Starts empty so that the item comes back alone; text already there would be joined to it
    // with AND.
    QAXUnicodeString query;
    _calls.addExpression(iRow, query);
    return query.ToUTF8();
  }
};

TEST_F(QAXJomFrameKeywordValueTest, EachTypeOperatorAndValueGivesItsItem) {
  struct Row {
    const char* type;
    const char* name;
    const char* value; // null: the parameter keeps no value
    const char* op;
    const char* item;
  };
  // Values with a unit are converted: 12.5mm becomes 0.0125m and 250g becomes 0.25kg, while a
  // length typed without a unit is read in metres, so 2 gives 2m. Without a value the item
  // compares with NULL, and for a string even "*=" turns into "==NULL" because there is nothing to
  // search for. The number type keeps its operator and gives ">NULL".
  const Row rows[] = {
      {"StringType", "Name", "Chapter", "==", "(x.\"Name\"==\"Chapter\")"},
      {"StringType", "Name", "Chapter", "*=", "(x.\"Name\".Search(\"Chapter\")>=0)"},
      {"StringType", "Name", "Chapter", "", ""},
      {"StringType", "Name", "", "==", "(x.\"Name\"==\"\")"},
      {"StringType", "Name", nullptr, "==", "(x.\"Name\"==NULL)"},
      {"StringType", "Name", nullptr, "*=", "(x.\"Name\"==NULL)"},
      {"StringType", "Name", "(M6) AND x", "==", "(x.\"Name\"==\"(M6) AND x\")"},
      {"IntegerType", "Count", "3", "<>", "(x.\"Count\"<>3)"},
      {"IntegerType", "Count", "3", "<=", "(x.\"Count\"<=3)"},
      {"RealType", "Ratio", "12.5", ">=", "(x.\"Ratio\">=12.5)"},
      {"RealType", "Ratio", nullptr, ">", "(x.\"Ratio\">NULL)"},
      {"RealType", "Ratio", "0.5", "<", "(x.\"Ratio\"<0.5)"},
      {"Length", "Length", "12.5mm", ">=", "(x.\"Length\">=0.0125m)"},
      {"Length", "Length", "2", "==", "(x.\"Length\"==2m)"},
      {"Mass", "Weight", "250g", ">", "(x.\"Weight\">0.25kg)"},
      {"BooleanType", "Stock", "true", "==", "(x.\"Stock\"==true)"},
      {"BooleanType", "Stock", nullptr, "==", "(x.\"Stock\"==NULL)"},
  };
  for (const Row& row : rows) {
    QAXIFepParm_var parameter = Parameter(row.type, row.name);
    ASSERT_TRUE(!!parameter) << row.type;
    void* made = NewRow(parameter);
    EXPECT_EQ(ItemOf(made, row.value, row.op), row.item)
        << row.type << " " << row.op << " " << (row.value ? row.value : "<no value>");
    // Frees the name Keyword00000 for the row of the next round.
    Destroy("Window/Rows");
  }
}

TEST_F(QAXJomFrameKeywordValueTest, AQuoteInAValueOrANameGivesNoItem) {
  struct Row {
    const char* name;
    const char* value;
  };
  // Placed between quotes as it is, the first value would give (x."Name"=="a") OR ("1"=="1"), a
  // condition true for any description. The last row has the quote in the keyword's name, where
  // the value is harmless but the name would end early.
  const Row rows[] = {
      {"Name", "a\") OR (\"1\"==\"1"},
      {"Name", "say \"hi\""},
      {"Na\"me", "plain"},
  };
  for (const Row& row : rows) {
    QAXIFepParm_var parameter = Parameter("StringType", row.name);
    void* made = NewRow(parameter);
    for (const char* op : {"==", "*="})
      EXPECT_EQ(ItemOf(made, row.value, op), "") << row.name << " " << row.value << " " << op;
    // The full-text form must refuse too, although the searched text M6 has no quote: the query
    // passed in comes back unchanged, without a dangling OR.
    QAXUnicodeString query("(x.\"Count\"==3)");
    _calls.addQuick(made, QAXUnicodeString("M6"), query);
    EXPECT_EQ(query.ToUTF8(), "(x.\"Count\"==3)") << row.value;
    Destroy("Window/Rows");
  }
}

TEST_F(QAXJomFrameKeywordValueTest, ItemsJoinWithAndWithoutOuterParentheses) {
  QAXIFepParm_var name = Parameter("StringType", "Name");
  void* row = NewRow(name);
  // Into an empty query the item goes bare. The same row is then added to a query that has text,
  // and only there does " AND " appear, with no parentheses around the whole.
  ASSERT_EQ(ItemOf(row, "Chapter", "=="), "(x.\"Name\"==\"Chapter\")");
  QAXUnicodeString query("(x.\"Length\">=12.5)");
  _calls.addExpression(row, query);
  EXPECT_EQ(query.ToUTF8(), "(x.\"Length\">=12.5) AND (x.\"Name\"==\"Chapter\")");
}

TEST_F(QAXJomFrameKeywordValueTest, TypingAValueChoosesEqualityOnlyWhileNoOperatorIsChosen) {
  QAXIFepParm_var count = Parameter("IntegerType", "Count");
  void* row = NewRow(count);
  QAXDlgCombo* combo = _calls.rowOperator(row);
  EXPECT_EQ(combo->GetSelectedText().ToUTF8(), "");
  ASSERT_EQ(QAXDlgDriver::EnterParameterValue(kValueFrame, "4"), S_OK);
  EXPECT_EQ(combo->GetSelectedText().ToUTF8(), "==");
  ASSERT_EQ(QAXDlgDriver::SelectComboLine(kOperator, 5), S_OK); // "<"
  ASSERT_EQ(QAXDlgDriver::EnterParameterValue(kValueFrame, "5"), S_OK);
  // The second value leaves the chosen "<" alone; only an empty operator is filled in.
  EXPECT_EQ(combo->GetSelectedText().ToUTF8(), "<");
  std::vector<std::string> lines;
  for (int i = 0; i < combo->GetLineCount(); ++i)
    lines.push_back(combo->GetLine(i).ToUTF8());
  // The integer list starts with the empty line and has no "*=", the search operator that string
  // rows offer.
  EXPECT_EQ(lines, (std::vector<std::string>{"", "==", "<>", ">=", ">", "<", "<="}));
}

TEST_F(QAXJomFrameKeywordValueTest, FullTextItemsJoinWithOrAndSkipBooleans) {
  struct Row {
    const char* type;
    const char* name;
    const char* value;
    const char* search;
    const char* query;
  };
  // A value in the row wins over the searched text, so Bolt is searched and not Chapter. An empty
  // search still gives an item for a string but none for a number, whose item goes through
  // ToString and begins with a space. A boolean gives no item even when it has a value.
  const Row rows[] = {
      {"StringType", "Name", nullptr, "Chapter", "(x.\"Name\".Search(\"Chapter\")>=0)"},
      {"StringType", "Name", nullptr, "", "(x.\"Name\".Search(\"\")>=0)"},
      {"StringType", "Name", "Bolt", "Chapter", "(x.\"Name\".Search(\"Bolt\")>=0)"},
      {"RealType", "Length", nullptr, "Chapter",
       " ( ToString(x.\"Length\").Search(\"Chapter\")>=0)"},
      {"RealType", "Length", nullptr, "", ""},
      {"BooleanType", "Stock", "true", "Chapter", ""},
  };
  for (const Row& row : rows) {
    QAXIFepParm_var parameter = Parameter(row.type, row.name);
    void* made = NewRow(parameter);
    if (row.value) {
      ASSERT_EQ(QAXDlgDriver::EnterParameterValue(kValueFrame, row.value), S_OK);
    }
    QAXUnicodeString query;
    _calls.addQuick(made, QAXUnicodeString(row.search), query);
    EXPECT_EQ(query.ToUTF8(), row.query) << row.type << " " << row.search;
    // The second call starts from existing text to show the joining: full-text items are
    // alternatives, so they are joined with OR where operator items use AND.
    QAXUnicodeString joined("(x.\"A\".Search(\"Chapter\")>=0)");
    _calls.addQuick(made, QAXUnicodeString(row.search), joined);
    if (*row.query) {
      EXPECT_EQ(joined.ToUTF8(), std::string("(x.\"A\".Search(\"Chapter\")>=0) OR ") + row.query);
    }
    Destroy("Window/Rows");
  }
}

TEST_F(QAXJomFrameKeywordValueTest, ARowWithoutParameterIsInsensitiveAndAddsNothing) {
  void* row = NewRow(QAXIFepParm_var());
  EXPECT_EQ(_calls.rowValueFrame(row)->GetSensitivity(), QAXDlgInsensitive);
  EXPECT_EQ(QAXDlgDriver::EnterParameterValue(kValueFrame, "1"), E_FAIL);
  // Not even the empty line is offered, unlike a row that has a parameter.
  EXPECT_EQ(_calls.rowOperator(row)->GetLineCount(), 0);
  QAXUnicodeString query;
  _calls.addExpression(row, query);
  EXPECT_EQ(query.ToUTF8(), "");
  // The label says "Value" from the message catalog when there is no parameter.
  QAXDlgLabel* label = _calls.rowLabel(row);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetName().Str(), "Value");
  EXPECT_EQ(label->GetTitle().ToUTF8(), "Value");
}

TEST_F(QAXJomFrameKeywordValueTest, APlainRowUnsetsItsParameter) {
  QAXIFepParm_var count = Parameter("IntegerType", "Count");
  count->Valuate(3);
  // The second argument asks for the plain form of the row: it has an Unset button and no operator
  // combo, as the checks below show.
  NewRow(count, 1);
  EXPECT_EQ(QAXDlgDriver::Press("Window/Rows/Keyword00000/Unset"), S_OK);
  EXPECT_FALSE(count->IsSet());
  EXPECT_EQ(QAXDlgDriver::Find(kOperator), nullptr);
  // The label is a sibling of the row, named after it with "_Name", and not one of its children.
  EXPECT_EQ(QAXDlgDriver::Find("Window/Rows/Keyword00000_Name")->GetTitle().ToUTF8(), "Count");
}

} // namespace
