// Numbers in texts, read and written in the C locale whatever the process locale is.
#pragma once

#include <cstddef>
#include <string_view>

#include "QAXUnicodeString.h"

namespace qax::knowledge::NumberText {

// Blanks around value texts and between tokens: space, tab, CR, LF.
inline bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
inline bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}
std::u16string_view Trim(std::u16string_view iText);

// Length of the number at the start of iText: digits [. digits] [(e|E) [+|-] digits] or
// . digits; with iSigned a leading "+" or "-" is part of it; with iTrailingDot "12." is a number
// too (C syntax). 0 when no number starts there. oIsInteger: digits only (and the sign).
std::size_t Scan(std::u16string_view iText, bool iSigned, bool iTrailingDot,
                 bool* oIsInteger = nullptr);

// The value of a text that Scan accepted whole; false when out of range.
bool ToDouble(std::u16string_view iNumber, double& oValue);
bool ToInteger(std::u16string_view iNumber, int& oValue);

// The whole text (blanks around allowed) as a signed integer / a C number. False, the output
// unchanged, when anything else stands in the text or the number is out of range.
bool ReadInteger(std::u16string_view iText, int& oValue);
bool ReadReal(std::u16string_view iText, double& oValue);

// The whole text as a C number, optional blanks, and an optional unit symbol (the rest of the
// text, possibly empty). False when no number starts the text or it is out of range.
bool ReadQuantity(std::u16string_view iText, double& oNumber, std::u16string_view& oSymbol);

// "%d" and "%g".
QAXUnicodeString FormatInteger(int iValue);
QAXUnicodeString FormatReal(double iValue);

} // namespace qax::knowledge::NumberText
