#include "QAXCatalogNumberTexts.h"

#include <algorithm>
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

// Room for any text the short forms below write.
constexpr int kShortRoom = 32;

// "%.5f" of a value that is a whole number of hundred-thousandths: its scaled product, exact to
// within far less than half a unit below 2^50, then needs no rounding. Written at oText; the end,
// or null for any other value.
char* WholeFixed5(char* oText, double iValue) {
  const double scaled = iValue * 100000.0;
  if (!(std::fabs(scaled) < 1125899906842624.0) || scaled != std::trunc(scaled))
    return nullptr;
  const long long units = std::llabs(static_cast<long long>(scaled));
  char* out = oText;
  if (std::signbit(iValue))
    *out++ = '-';
  out = std::to_chars(out, oText + kShortRoom - 6, units / 100000).ptr;
  *out++ = '.';
  long long fraction = units % 100000;
  for (int i = 4; i >= 0; --i, fraction /= 10)
    out[i] = char('0' + fraction % 10);
  return out + 5;
}

// "%g" of a value of at most six significant digits between 1e-4 and 1e6 (a whole number N of
// 10^-k, N below 10^6, so the scaled product is exact to far less than the sixth digit's half):
// its digits, no rounding, no trailing zero. Written at oText; the end, or null for any other
// value.
char* ShortGeneral(char* oText, double iValue) {
  double scale = 1.0;
  for (int k = 0; k <= 10; ++k, scale *= 10.0) {
    const double scaled = iValue * scale;
    if (!(std::fabs(scaled) < 1e6))
      return nullptr;
    // Below 1e6 the conversion is exact for a whole number: no trunc call.
    const long long whole = static_cast<long long>(scaled);
    if (static_cast<double>(whole) != scaled)
      continue;
    long long units = std::llabs(whole);
    if (units == 0)
      return nullptr;
    int decimals = k;
    while (decimals > 0 && units % 10 == 0) {
      units /= 10;
      --decimals;
    }
    char digits[8];
    const auto [end, failed] = std::to_chars(digits, digits + sizeof digits, units);
    if (failed != std::errc())
      return nullptr;
    const int count = int(end - digits);
    const int exponent = count - 1 - decimals;
    if (exponent < -4 || exponent >= 6)
      return nullptr;
    char* out = oText;
    if (iValue < 0)
      *out++ = '-';
    if (decimals >= count) {
      *out++ = '0';
      *out++ = '.';
      for (int z = decimals - count; z > 0; --z)
        *out++ = '0';
      out = std::copy(digits, end, out);
    } else {
      out = std::copy(digits, end - decimals, out);
      if (decimals > 0) {
        *out++ = '.';
        out = std::copy(end - decimals, end, out);
      }
    }
    return out;
  }
  return nullptr;
}

// The forms of every exported value are written without the printf machinery; std::to_chars
// writes what printf writes in the "C" locale, the only one the process runs in.
void AppendLong(std::string& ioText, const char* iFormat, double iValue, bool iGeneral,
                bool iFixed5) {
  // Room for the widest "%.5f" of a double (309 digits, sign, point and decimals).
  char text[400];
  if (iGeneral || iFixed5) {
    const auto [end, failed] =
        iGeneral
            ? std::to_chars(text, text + sizeof text - 1, iValue, std::chars_format::general, 6)
            : std::to_chars(text, text + sizeof text - 1, iValue, std::chars_format::fixed, 5);
    if (failed == std::errc()) {
      ioText.append(text, end);
      return;
    }
  }
  std::snprintf(text, sizeof text, iFormat, iValue);
  ioText.append(text);
}

} // namespace

void AppendFixed5(std::string& ioText, double iValue) {
  char text[kShortRoom];
  if (char* end = WholeFixed5(text, iValue))
    ioText.append(text, end);
  else
    AppendLong(ioText, "%.5f", iValue, false, true);
}

void AppendGeneral(std::string& ioText, double iValue) {
  char text[kShortRoom];
  if (char* end = ShortGeneral(text, iValue))
    ioText.append(text, end);
  else
    AppendLong(ioText, "%g", iValue, true, false);
}

void AppendFormatted(std::string& ioText, const char* iFormat, double iValue) {
  if (std::strcmp(iFormat, "%.5f") == 0)
    AppendFixed5(ioText, iValue);
  else if (std::strcmp(iFormat, "%g") == 0)
    AppendGeneral(ioText, iValue);
  else
    AppendLong(ioText, iFormat, iValue, false, false);
}

QAXUnicodeString Format(const char* iFormat, double iValue) {
  std::string text;
  AppendFormatted(text, iFormat, iValue);
  return QAXUnicodeString(text.c_str());
}

} // namespace QAXCatalogNumberTexts
