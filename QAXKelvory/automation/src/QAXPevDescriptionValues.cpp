#include "QAXPevDescriptionValues.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXTyvServices.h"

namespace {

const QAXUnicodeChar kQuote = u'"';

bool IsBlank(char16_t iUnit) {
  return iUnit == u' ' || iUnit == u'\t' || iUnit == u'\n' || iUnit == u'\r' || iUnit == u'\f' ||
         iUnit == u'\v';
}

// The blanks and sign that open a number; false when the text ends there.
bool ReadOpening(const std::u16string& iUnits, std::size_t& ioAt, bool& oNegative) {
  while (ioAt < iUnits.size() && IsBlank(iUnits[ioAt]))
    ++ioAt;
  oNegative = false;
  if (ioAt < iUnits.size() && (iUnits[ioAt] == u'+' || iUnits[ioAt] == u'-'))
    oNegative = iUnits[ioAt++] == u'-';
  return ioAt < iUnits.size();
}

// Rows hold short decimals: a whole text of blanks, sign, digits and one decimal separator
// ("." or ",") whose digits make an integer below 2^53 with at most 22 of them after the
// separator is the quotient of two exact doubles, which one division rounds as strtod does.
// False for any other text: the caller reads it as before.
bool ReadPlainDecimal(const std::u16string& iUnits, double& oValue) {
  std::size_t at = 0;
  bool negative = false;
  if (!ReadOpening(iUnits, at, negative))
    return false;
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kExact = std::uint64_t(1) << 53;
  std::uint64_t digits = 0;
  int before = 0, after = 0;
  bool separator = false;
  for (; at < iUnits.size(); ++at) {
    const char16_t unit = iUnits[at];
    if (unit >= u'0' && unit <= u'9') {
      digits = digits * 10 + (unit - u'0');
      if (digits >= kExact)
        return false;
      (separator ? after : before) += 1;
    } else if ((unit == u'.' || unit == u',') && !separator) {
      separator = true;
    } else {
      return false;
    }
  }
  if (before + after == 0 || after > 22)
    return false;
  const double value = double(digits) / kPowers[after];
  oValue = negative ? -value : value;
  return true;
}

// A whole text of blanks, sign and at most nine digits: an int, as strtol reads it.
bool ReadPlainInteger(const std::u16string& iUnits, int& oValue) {
  std::size_t at = 0;
  bool negative = false;
  if (!ReadOpening(iUnits, at, negative) || iUnits.size() - at > 9)
    return false;
  int value = 0;
  for (; at < iUnits.size(); ++at) {
    const char16_t unit = iUnits[at];
    if (unit < u'0' || unit > u'9')
      return false;
    value = value * 10 + (unit - u'0');
  }
  oValue = negative ? -value : value;
  return true;
}

} // namespace

bool HoldsLetter(const QAXUnicodeString& iText) {
  for (QAXUnicodeChar c : iText.Units())
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
      return true;
  return false;
}

bool ReadIntegerValue(const QAXUnicodeString& iText, int& oValue) {
  int value = 0;
  if (ReadPlainInteger(iText.Units(), value)) {
    oValue = value;
    return true;
  }
  if (iText.ConvertToNum(&value) != 1)
    return false;
  oValue = value;
  return true;
}

bool ReadBooleanValue(const QAXUnicodeString& iText, unsigned char& oValue) {
  // Read on every row: compared as units, without a string made per word.
  const std::u16string& units = iText.Units();
  if (units == u"TRUE" || units == u"T") {
    oValue = 1;
    return true;
  }
  if (units == u"FALSE" || units == u"F") {
    oValue = 0;
    return true;
  }
  return false;
}

QAXPevStringReading ReadStringValue(const QAXUnicodeString& iText, QAXUnicodeString& oValue) {
  const std::u16string& units = iText.Units();
  if (units.empty() || units.front() != kQuote) {
    oValue = iText;
    return QAXPevStringReading::Read;
  }
  if (units.size() < 2 || units.back() != kQuote)
    return QAXPevStringReading::MissingClosingQuote;
  std::u16string inner;
  const std::size_t last = units.size() - 1;
  inner.reserve(last);
  for (std::size_t i = 1; i < last; ++i) {
    if (units[i] == kQuote) {
      if (i + 1 < last && units[i + 1] == kQuote) {
        inner.push_back(kQuote);
        ++i;
        continue;
      }
      return QAXPevStringReading::SingleQuoteInside;
    }
    inner.push_back(units[i]);
  }
  oValue = QAXUnicodeString(std::move(inner));
  return QAXPevStringReading::Read;
}

QAXUnicodeString WithDecimalPoint(const QAXUnicodeString& iText) {
  // Read on every number of every row: looked for in the units, without texts of one character.
  const std::u16string& units = iText.Units();
  if (units.find(u'.') != std::u16string::npos)
    return iText;
  const std::size_t comma = units.find(u',');
  if (comma == std::u16string::npos)
    return iText;
  std::u16string text = units;
  text[comma] = u'.';
  return QAXUnicodeString(std::move(text));
}

bool ReadRealValue(const QAXUnicodeString& iText, double& oValue) {
  double value = 0.0;
  if (ReadPlainDecimal(iText.Units(), value)) {
    oValue = value;
    return true;
  }
  if (WithDecimalPoint(iText).ConvertToNum(&value, "%le") != 1 || !std::isfinite(value))
    return false;
  oValue = value;
  return true;
}

bool IsBareNumber(const QAXUnicodeString& iText) {
  if (!HoldsLetter(iText))
    return true;
  // The only letter may be the exponent of a number that makes the whole text ("1e3", "2,5E-1").
  int letters = 0;
  for (QAXUnicodeChar c : iText.Units())
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
      if ((c != u'e' && c != u'E') || ++letters > 1)
        return false;
    }
  const std::string text = WithDecimalPoint(iText).ToUTF8();
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  if (end == text.c_str())
    return false;
  while (*end == ' ')
    ++end;
  return *end == '\0';
}

bool ReadMagnitudeValue(const QAXUnicodeString& iText, QAXIFepType* iType, QAXIFepUnit* iUnit,
                        double& oValue, QAXUnicodeString& oNumberText) {
  if (!IsBareNumber(iText)) {
    double value = 0.0;
    if (!QAXTyvServices::IsNumerical(iText, value) || !std::isfinite(value))
      return false;
    if (!QAXTyvServices::TypeIsCompliant(iText, iType))
      return false;
    oValue = value;
    oNumberText = iText;
    return true;
  }
  if (!iUnit)
    return false;
  QAXUnicodeString number = WithDecimalPoint(iText);
  double value = 0.0;
  if (!ReadPlainDecimal(number.Units(), value) &&
      (number.ConvertToNum(&value, "%le") != 1 || !std::isfinite(value)))
    return false;
  const double stored = iUnit->ToStorage(value);
  if (!std::isfinite(stored))
    return false;
  oValue = stored;
  oNumberText = std::move(number);
  return true;
}
