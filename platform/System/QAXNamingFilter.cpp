/*
 * Makes a file name that CheckFileName accepts out of arbitrary text. ChangeName replaces refused
 * characters first, then the reserved names, and cuts the length last.
 */
#include "QAXNamingFilter.h"

#include <cstring>

QAXNamingFilter* QAXNamingFilter::LoadFilter(const char* iName) {
  if (!iName || *iName)
    return nullptr;
  static QAXNamingFilter defaultFilter;
  return &defaultFilter;
}

HRESULT QAXNamingFilter::ChangeName(const QAXUnicodeString& iIn, QAXUnicodeString& oOut) const {
  std::u16string u = iIn.Units();
  for (char16_t& c : u)
    if (c == u'/' || c == u'\\' || c == u':' || c < 0x20 || c == 0x7F)
      c = u'_';
  if (u.empty() || u == u"." || u == u"..")
    u.assign(1, u'_');
  // Cut to 255 UTF-8 bytes, never inside a character or a surrogate pair.
  std::size_t bytes = 0, keep = 0;
  for (std::size_t i = 0; i < u.size();) {
    char16_t c = u[i];
    // A surrogate pair is two UTF-16 units but four UTF-8 bytes, so it is counted and kept as a
    // whole.
    bool pair =
        c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF;
    std::size_t units = pair ? 2 : 1;
    std::size_t len = pair ? 4 : (c < 0x80 ? 1 : (c < 0x800 ? 2 : 3));
    // After 254 ASCII letters, an "é" of two bytes would reach 256, so the name ends at 254.
    if (bytes + len > 255)
      break;
    bytes += len;
    i += units;
    keep = i;
  }
  u.resize(keep);
  oOut = QAXUnicodeString(u);
  return S_OK;
}
