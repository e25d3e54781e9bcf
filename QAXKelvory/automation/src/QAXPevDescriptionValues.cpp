#include "QAXPevDescriptionValues.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXTyvServices.h"

namespace {

const QAXUnicodeChar kQuote = u'"';

} // namespace

bool HoldsLetter(const QAXUnicodeString& iText) {
  for (QAXUnicodeChar c : iText.Units())
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
      return true;
  return false;
}

bool ReadIntegerValue(const QAXUnicodeString& iText, int& oValue) {
  int value = 0;
  if (iText.ConvertToNum(&value) != 1)
    return false;
  oValue = value;
  return true;
}

bool ReadBooleanValue(const QAXUnicodeString& iText, unsigned char& oValue) {
  if (iText == QAXUnicodeString("TRUE") || iText == QAXUnicodeString("T")) {
    oValue = 1;
    return true;
  }
  if (iText == QAXUnicodeString("FALSE") || iText == QAXUnicodeString("F")) {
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
  oValue = QAXUnicodeString(inner);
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
  const QAXUnicodeString number = WithDecimalPoint(iText);
  double value = 0.0;
  if (number.ConvertToNum(&value, "%le") != 1 || !std::isfinite(value))
    return false;
  const double stored = iUnit->ToStorage(value);
  if (!std::isfinite(stored))
    return false;
  oValue = stored;
  oNumberText = number;
  return true;
}
