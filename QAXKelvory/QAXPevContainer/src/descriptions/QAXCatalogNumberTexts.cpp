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

namespace {

// "%.5f" of a value that is a whole number of hundred-thousandths: its scaled product, exact to
// within far less than half a unit below 2^50, then needs no rounding. False for any other value.
bool AppendWholeFixed5(std::string& ioText, double iValue) {
  const double scaled = iValue * 100000.0;
  if (!(std::fabs(scaled) < 1125899906842624.0) || scaled != std::trunc(scaled))
    return false;
  const long long units = std::llabs(static_cast<long long>(scaled));
  char digits[32];
  const auto [end, failed] = std::to_chars(digits, digits + sizeof digits, units / 100000);
  if (failed != std::errc())
    return false;
  if (std::signbit(iValue))
    ioText += '-';
  ioText.append(digits, end);
  ioText += '.';
  const long long fraction = units % 100000;
  for (long long unit = 10000; unit > 0; unit /= 10)
    ioText += char('0' + (fraction / unit) % 10);
  return true;
}

// "%g" of a value of at most six significant digits between 1e-4 and 1e6 (a whole number N of
// 10^-k, N below 10^6, so the scaled product is exact to far less than the sixth digit's half):
// its digits, no rounding, no trailing zero. False for any other value.
bool AppendShortGeneral(std::string& ioText, double iValue) {
  double scale = 1.0;
  for (int k = 0; k <= 10; ++k, scale *= 10.0) {
    const double scaled = iValue * scale;
    if (!(std::fabs(scaled) < 1e6))
      return false;
    if (scaled != std::trunc(scaled))
      continue;
    long long units = std::llabs(static_cast<long long>(scaled));
    if (units == 0)
      return false;
    int decimals = k;
    while (decimals > 0 && units % 10 == 0) {
      units /= 10;
      --decimals;
    }
    char digits[8];
    const auto [end, failed] = std::to_chars(digits, digits + sizeof digits, units);
    if (failed != std::errc())
      return false;
    const int count = int(end - digits);
    const int exponent = count - 1 - decimals;
    if (exponent < -4 || exponent >= 6)
      return false;
    if (iValue < 0)
      ioText += '-';
    if (decimals >= count) {
      ioText += "0.";
      ioText.append(std::size_t(decimals - count), '0');
      ioText.append(digits, end);
    } else {
      ioText.append(digits, end - decimals);
      if (decimals > 0) {
        ioText += '.';
        ioText.append(end - decimals, end);
      }
    }
    return true;
  }
  return false;
}

} // namespace

void AppendFormatted(std::string& ioText, const char* iFormat, double iValue) {
  const bool fixed5 = std::strcmp(iFormat, "%.5f") == 0;
  if (fixed5 && AppendWholeFixed5(ioText, iValue))
    return;
  const bool general = !fixed5 && std::strcmp(iFormat, "%g") == 0;
  if (general && AppendShortGeneral(ioText, iValue))
    return;
  // Room for the widest "%.5f" of a double (309 digits, sign, point and decimals).
  char text[400];
  // The forms of every exported value are written without the printf machinery; std::to_chars
  // writes what printf writes in the "C" locale, the only one the process runs in.
  if (general || fixed5) {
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
