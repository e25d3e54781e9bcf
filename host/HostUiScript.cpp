/*
 * Turns one script line into an action name with its arguments, then reads arguments as numbers
 * when a caller asks. ParseUiLine splits the line into words and fills oLine at the end, so a
 * refused line leaves the action empty and a reason in oReason. UiNumberList cuts at commas and
 * hands each piece to UiNumber, so both accept the same numbers.
 */
#include "HostUiScript.h"

#include <charconv>
#include <climits>

namespace kelvory::host {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

// The caller sets oLine.number; it is left untouched here.
bool ParseUiLine(std::string_view iLine, UiLine& oLine, std::string& oReason) {
  oLine.action.clear();
  oLine.arguments.clear();
  std::size_t i = 0;
  const std::size_t n = iLine.size();
  auto skipBlanks = [&] {
    while (i < n && IsBlank(iLine[i]))
      ++i;
  };
  skipBlanks();
  // A '#' starts a comment at the first non-blank character alone; in a later word it is plain
  // text.
  if (i == n || iLine[i] == '#')
    return true;
  std::vector<UiArgument> words;
  while (i < n) {
    UiArgument word;
    if (iLine[i] == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        char c = iLine[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // i already stands past the backslash, so i == n means that the backslash ended the
          // line.
          if (i == n || (iLine[i] != '"' && iLine[i] != '\\')) {
            oReason = "only \\\" and \\\\ may follow a backslash in a text";
            return false;
          }
          c = iLine[i++];
        }
        word.text.push_back(c);
      }
      if (!closed) {
        oReason = "a text is not closed by a double quote";
        return false;
      }
      // Without this check, "a"b would be read as two arguments with no blank between them.
      if (i < n && !IsBlank(iLine[i])) {
        oReason = "a blank must follow a closing double quote";
        return false;
      }
    } else {
      while (i < n && !IsBlank(iLine[i])) {
        if (iLine[i] == '"') {
          oReason = "a double quote inside a word";
          return false;
        }
        word.text.push_back(iLine[i++]);
      }
    }
    words.push_back(std::move(word));
    skipBlanks();
  }
  if (words.front().quoted) {
    oReason = "an action name cannot be quoted";
    return false;
  }
  oLine.action = std::move(words.front().text);
  oLine.arguments.assign(std::make_move_iterator(words.begin() + 1),
                         std::make_move_iterator(words.end()));
  return true;
}

bool UiNumber(const UiArgument& iArgument, int& oValue) {
  const std::string& t = iArgument.text;
  if (t.empty())
    return false;
  const char* first = t.data();
  // std::from_chars takes a minus sign but no plus sign, so a plus is stepped over first.
  if (*first == '+')
    ++first;
  long value = 0;
  auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
  // The end check refuses trailing characters, as in 12x. The int bounds matter where long is
  // wider: 3000000000 parses there but is refused.
  if (ec != std::errc() || end != t.data() + t.size() || value < INT_MIN || value > INT_MAX)
    return false;
  oValue = static_cast<int>(value);
  return true;
}

bool UiNumberList(const UiArgument& iArgument, std::vector<int>& oValues) {
  oValues.clear();
  std::string_view rest = iArgument.text;
  while (true) {
    std::size_t comma = rest.find(',');
    // For "0,2,5" the pieces are 0, 2 and 5; the last has no comma, and substr up to npos takes
    // the whole rest. An empty piece, as in "1,,2" or "1,", fails in UiNumber, and oValues then
    // keeps the numbers read before it.
    UiArgument item{std::string(rest.substr(0, comma)), false};
    int value = 0;
    if (!UiNumber(item, value))
      return false;
    oValues.push_back(value);
    if (comma == std::string_view::npos)
      return true;
    rest.remove_prefix(comma + 1);
  }
}

} // namespace kelvory::host
