#include "QAXKnowledgeNumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qax::knowledge {

std::u16string_view NumberText::Trim(std::u16string_view t) {
  while (!t.empty() && IsBlank(t.front()))
    t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back()))
    t.remove_suffix(1);
  return t;
}

// The index i moves past a part only once that part is complete, so the returned length ends at
// the last valid one: "12.5e3mm" gives 6.
std::size_t NumberText::Scan(std::u16string_view t, bool iSigned, bool iTrailingDot,
                             bool* oIsInteger) {
  const std::size_t n = t.size();
  std::size_t i = 0;
  if (iSigned && i < n && (t[i] == u'+' || t[i] == u'-'))
    ++i;
  const std::size_t intStart = i;
  while (i < n && IsDigit(t[i]))
    ++i;
  const std::size_t intDigits = i - intStart;
  bool isInteger = true;
  std::size_t fracDigits = 0;
  if (i < n && t[i] == u'.') {
    std::size_t j = i + 1;
    while (j < n && IsDigit(t[j]))
      ++j;
    fracDigits = j - (i + 1);
    // A lone "." has no digits on either side and is no number. For "12." the length is 3 with
    // iTrailingDot and 2 without, which makes ReadInteger refuse the text.
    if (fracDigits > 0 || (intDigits > 0 && iTrailingDot)) {
      i = j;
      isInteger = false;
    }
  }
  if (intDigits == 0 && fracDigits == 0)
    return 0;
  if (i < n && (t[i] == u'e' || t[i] == u'E')) {
    std::size_t j = i + 1;
    if (j < n && (t[j] == u'+' || t[j] == u'-'))
      ++j;
    const std::size_t expStart = j;
    while (j < n && IsDigit(t[j]))
      ++j;
    // An "e" without digits after it is left to the rest of the text: "2e" gives length 1.
    if (j > expStart) {
      i = j;
      isInteger = false;
    }
  }
  if (oIsInteger)
    *oIsInteger = isInteger;
  return i;
}

namespace {
// The scanned number as ASCII, without a leading "+" (from_chars does not take one).
std::string Ascii(std::u16string_view t) {
  if (!t.empty() && t.front() == u'+')
    t.remove_prefix(1);
  std::string s;
  s.reserve(t.size());
  // A unit outside ASCII becomes "?", which stops from_chars early, so the end checks of the
  // callers refuse the text.
  for (char16_t c : t)
    s.push_back(c < 0x80 ? char(c) : '?');
  return s;
}
} // namespace

bool NumberText::ToDouble(std::u16string_view iNumber, double& oValue) {
  const std::string s = Ascii(iNumber);
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // "1e999" fails here with a range error although its syntax is valid.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
    return false;
  oValue = v;
  return true;
}

bool NumberText::ToInteger(std::u16string_view iNumber, int& oValue) {
  const std::string s = Ascii(iNumber);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size())
    return false;
  oValue = v;
  return true;
}

bool NumberText::ReadInteger(std::u16string_view iText, int& oValue) {
  const std::u16string_view t = Trim(iText);
  bool isInteger = false;
  // Scan must cover the whole text and see digits alone: "1e3" is refused even though its value is
  // whole.
  if (t.empty() || Scan(t, true, false, &isInteger) != t.size() || !isInteger)
    return false;
  return ToInteger(t, oValue);
}

bool NumberText::ReadReal(std::u16string_view iText, double& oValue) {
  const std::u16string_view t = Trim(iText);
  if (t.empty() || Scan(t, true, true) != t.size())
    return false;
  return ToDouble(t, oValue);
}

bool NumberText::ReadQuantity(std::u16string_view iText, double& oNumber,
                              std::u16string_view& oSymbol) {
  const std::u16string_view t = Trim(iText);
  const std::size_t n = Scan(t, true, true);
  if (n == 0)
    return false;
  double v = 0;
  if (!ToDouble(t.substr(0, n), v))
    return false;
  oNumber = v;
  // The symbol is a view into iText and is valid only as long as that text. " 10 mm " gives 10 and
  // "mm".
  oSymbol = Trim(t.substr(n));
  return true;
}

QAXUnicodeString NumberText::FormatInteger(int iValue) {
  // to_chars writes no terminating zero, so the string is built from the written length first.
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, iValue);
  return QAXUnicodeString(std::string(buf, r.ptr).c_str());
}

// Six significant digits are kept, so the text may not read back as the same value: 1234567 gives
// "1.23457e+06".
QAXUnicodeString NumberText::FormatReal(double iValue) {
  // to_chars with a precision formats as printf would in the C locale.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, iValue, std::chars_format::general, 6);
  return QAXUnicodeString(std::string(buf, r.ptr).c_str());
}

} // namespace qax::knowledge
