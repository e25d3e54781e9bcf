#include "QAXCatalogNumberTexts.h"

#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

void AppendFormatted(std::string& ioText, const char* iFormat, double iValue) {
  char text[64];
  // The forms of every exported value are written without the printf machinery; std::to_chars
  // writes what printf writes in the "C" locale, the only one the process runs in.
  const bool general = std::strcmp(iFormat, "%g") == 0;
  if (general || std::strcmp(iFormat, "%.5f") == 0) {
    const auto [end, failed] =
        general ? std::to_chars(text, text + sizeof text - 1, iValue, std::chars_format::general, 6)
                : std::to_chars(text, text + sizeof text - 1, iValue, std::chars_format::fixed, 5);
    if (failed == std::errc()) {
      ioText.append(text, end);
      return;
    }
  }
  std::snprintf(text, sizeof text, iFormat, iValue);
  ioText.append(text);
}

QAXUnicodeString Format(const char* iFormat, double iValue) {
  std::string text;
  AppendFormatted(text, iFormat, iValue);
  return QAXUnicodeString(text.c_str());
}

} // namespace QAXCatalogNumberTexts
