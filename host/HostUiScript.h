// The script language of `kelvory ui`: one driver action a line, its arguments separated by
// blanks. A text argument stands in double quotes with \" and \\ escapes; a bare word is taken as
// it stands; numbers separated by commas make a list of lines. Blank lines and lines starting
// with '#' are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvory::host {

struct UiArgument {
  std::string text; // the word, or the unescaped text
  bool quoted = false;
};

struct UiLine {
  int number = 0; // 1-based line of the script
  std::string action;
  std::vector<UiArgument> arguments;
};

// Reads one line of a script. Answers false with the reason when it cannot be read; a line that
// holds nothing to do answers true with an empty action.
bool ParseUiLine(std::string_view iLine, UiLine& oLine, std::string& oReason);

// An argument as a number (decimal, optionally signed); false when it is not one or is out of
// the range of int.
bool UiNumber(const UiArgument& iArgument, int& oValue);

// An argument as a list of numbers ("0,2,5"; one number is a list of one); false when any item
// is not a number.
bool UiNumberList(const UiArgument& iArgument, std::vector<int>& oValues);

} // namespace kelvory::host
