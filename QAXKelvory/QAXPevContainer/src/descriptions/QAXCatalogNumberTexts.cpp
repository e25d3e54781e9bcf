#include "QAXCatalogNumberTexts.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace QAXCatalogNumberTexts {

bool ReadInteger(const QAXUnicodeString& iText, int& oValue) {
  const std::string text = iText.ToUTF8();
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
    return false;
  oValue = static_cast<int>(value);
  return true;
}

bool ReadReal(const QAXUnicodeString& iText, double& oValue) {
  const std::string text = iText.ToUTF8();
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // An underflow reads as the tiny value; an overflow is no value.
  if (end == text.c_str() || !std::isfinite(value))
    return false;
  oValue = value;
  return true;
}

QAXUnicodeString Format(const char* iFormat, double iValue) {
  char text[64];
  std::snprintf(text, sizeof text, iFormat, iValue);
  return QAXUnicodeString(text);
}

} // namespace QAXCatalogNumberTexts
