/*
 * Converts identifiers between braced hex text and the IID structure. Parsing gathers 16 bytes in
 * text order and then builds the numeric fields from them, most significant byte first, which
 * matches how printing writes them.
 */
#include "QAXSysTypes.h"

#include <cstdio>
#include <cstring>
#include <cctype>

HRESULT QAXIIDFromString(const char* iText, IID& oIID) {
  if (!iText)
    return E_INVALIDARG;
  // 38 characters exactly: braces, 32 hex digits, 4 dashes.
  if (std::strlen(iText) != 38 || iText[0] != '{' || iText[37] != '}')
    return E_FAIL;
  // Positions of the dashes, with the opening brace at 0.
  static const int dashes[] = {9, 14, 19, 24};
  uint8_t bytes[16];
  int nb = 0;
  for (int i = 1; i < 37;) {
    bool dash = false;
    for (int d : dashes)
      if (i == d) dash = true;
    if (dash) {
      if (iText[i] != '-') return E_FAIL;
      ++i;
      continue;
    }
    auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      c = (char)std::toupper((unsigned char)c);
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    int hi = hex(iText[i]), lo = hex(iText[i + 1]);
    if (hi < 0 || lo < 0 || nb >= 16) return E_FAIL;
    bytes[nb++] = (uint8_t)(hi * 16 + lo);
    i += 2;
  }
  if (nb != 16) return E_FAIL;
  IID r;
  // Bytes 12 34 AB CD give 0x1234ABCD whatever the machine's byte order.
  r.Data1 = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
  r.Data2 = (uint16_t)((bytes[4] << 8) | bytes[5]);
  r.Data3 = (uint16_t)((bytes[6] << 8) | bytes[7]);
  for (int k = 0; k < 8; ++k) r.Data4[k] = bytes[8 + k];
  // Assigned only after the whole text has been read, so a failure leaves oIID untouched.
  oIID = r;
  return S_OK;
}

const char* QAXIIDToString(const IID& i) {
  // Room for 38 characters and the terminating zero.
  thread_local char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", (unsigned)i.Data1,
                (unsigned)i.Data2, (unsigned)i.Data3, i.Data4[0], i.Data4[1], i.Data4[2], i.Data4[3],
                i.Data4[4], i.Data4[5], i.Data4[6], i.Data4[7]);
  return buf;
}
