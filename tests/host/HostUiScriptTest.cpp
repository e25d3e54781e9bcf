/*
 * Checks how one line of a UI script is split into an action and its arguments, and how an
 * argument is then read as a number or a list of numbers. Readable lines come from a table of
 * parameters that a single test body runs through; lines that must be refused are looped over in a
 * test of their own. A refusal has to come with a reason. The number tests build their arguments
 * directly, so they do not depend on the line parser.
 */
#include <gtest/gtest.h>

#include "HostUiScript.h"

using kelvory::host::ParseUiLine;
using kelvory::host::UiArgument;
using kelvory::host::UiLine;
using kelvory::host::UiNumber;
using kelvory::host::UiNumberList;

namespace {

struct Readable {
  const char* line;
  const char* action;
  std::vector<std::pair<std::string, bool>> arguments; // text, quoted
};

class UiScriptLine : public testing::TestWithParam<Readable> {};

TEST_P(UiScriptLine, ReadsActionAndArguments) {
  const Readable& c = GetParam();
  UiLine line;
  std::string reason;
  ASSERT_TRUE(ParseUiLine(c.line, line, reason)) << reason;
  EXPECT_EQ(line.action, c.action);
  // Fatal on purpose: the loop below indexes both lists by the expected count.
  ASSERT_EQ(line.arguments.size(), c.arguments.size());
  for (std::size_t i = 0; i < c.arguments.size(); ++i) {
    EXPECT_EQ(line.arguments[i].text, c.arguments[i].first) << i;
    EXPECT_EQ(line.arguments[i].quoted, c.arguments[i].second) << i;
  }
}

// Blank and comment lines succeed with an empty action. A # opens a comment just where the action
// would stand; after "Press p" it is an ordinary argument. The quoted flag keeps "" apart from a
// missing argument, and a trailing carriage return is dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, UiScriptLine,
    testing::Values(
        Readable{"", "", {}}, Readable{"   \t ", "", {}}, Readable{"# ExpandNode x", "", {}},
        Readable{"  # indented comment", "", {}}, Readable{"Snapshot", "Snapshot", {}},
        Readable{"SelectLines catalogWindow/a/b 0,2",
                 "SelectLines",
                 {{"catalogWindow/a/b", false}, {"0,2", false}}},
        Readable{"TypeText  catalogWindow/Filter\t\"Diameter > 3mm\"",
                 "TypeText",
                 {{"catalogWindow/Filter", false}, {"Diameter > 3mm", true}}},
        Readable{"TypeText p \"say \\\"hi\\\" \\\\ there\"",
                 "TypeText",
                 {{"p", false}, {"say \"hi\" \\ there", true}}},
        Readable{"TypeText p \"\"", "TypeText", {{"p", false}, {"", true}}},
        Readable{"Press p # not a comment",
                 "Press",
                 {{"p", false}, {"#", false}, {"not", false}, {"a", false}, {"comment", false}}},
        Readable{"Press p\r", "Press", {{"p", false}}}));

// In turn: a quote left open, an unknown escape, a line ending inside an escape, text touching a
// closing or an opening quote, and a quoted action.
TEST(UiScriptLine, RefusesWhatCannotBeRead) {
  for (const char* text :
       {"TypeText p \"open", "TypeText p \"bad \\n escape\"", "TypeText p \"ends with \\",
        "TypeText p \"x\"y", "TypeText p a\"b", "\"Press\" p"}) {
    UiLine line;
    std::string reason;
    EXPECT_FALSE(ParseUiLine(text, line, reason)) << text;
    EXPECT_FALSE(reason.empty()) << text;
  }
}

TEST(UiScriptNumbers, ReadsNumbersAndLists) {
  int value = 0;
  EXPECT_TRUE(UiNumber(UiArgument{"12", false}, value));
  EXPECT_EQ(value, 12);
  EXPECT_TRUE(UiNumber(UiArgument{"-1", false}, value));
  EXPECT_EQ(value, -1);
  // The whole text must be a number: "1x" is not read as 1, and " 1" is not trimmed. 99999999999
  // does not fit a 32-bit int.
  for (const char* bad : {"", "1x", "x", "99999999999", "1.5", " 1"})
    EXPECT_FALSE(UiNumber(UiArgument{bad, false}, value)) << bad;

  std::vector<int> lines;
  EXPECT_TRUE(UiNumberList(UiArgument{"0,2,5", false}, lines));
  EXPECT_EQ(lines, (std::vector<int>{0, 2, 5}));
  EXPECT_TRUE(UiNumberList(UiArgument{"3", false}, lines));
  EXPECT_EQ(lines, (std::vector<int>{3}));
  // An empty item is refused wherever it stands, so "0,,1" does not become 0 and 1.
  for (const char* bad : {"", "0,", ",1", "0,,1", "0;1"})
    EXPECT_FALSE(UiNumberList(UiArgument{bad, false}, lines)) << bad;
}

} // namespace
