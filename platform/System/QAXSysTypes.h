// Result codes and interface identifiers shared by every platform service and by the library.
#pragma once

#include <cstdint>

typedef long HRESULT;
typedef unsigned long ULONG;
typedef unsigned short QAXUnicodeChar;

#define S_OK ((HRESULT)0L)
#define S_FALSE ((HRESULT)1L)
#define E_FAIL ((HRESULT)(int32_t)0x80004005L)
#define E_INVALIDARG ((HRESULT)(int32_t)0x80070057L)
#define E_ABORT ((HRESULT)(int32_t)0x80004004L)
#define E_NOTIMPL ((HRESULT)(int32_t)0x80004001L)
#define E_NOINTERFACE ((HRESULT)(int32_t)0x80004002L)
#define E_OUTOFMEMORY ((HRESULT)(int32_t)0x8007000EL)

#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

struct IID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
typedef IID CLSID;
typedef IID GUID;

inline bool operator==(const IID& a, const IID& b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
    return false;
  for (int i = 0; i < 8; ++i)
    if (a.Data4[i] != b.Data4[i])
      return false;
  return true;
}
inline bool operator!=(const IID& a, const IID& b) { return !(a == b); }
inline bool operator<(const IID& a, const IID& b) {
  if (a.Data1 != b.Data1) return a.Data1 < b.Data1;
  if (a.Data2 != b.Data2) return a.Data2 < b.Data2;
  if (a.Data3 != b.Data3) return a.Data3 < b.Data3;
  for (int i = 0; i < 8; ++i)
    if (a.Data4[i] != b.Data4[i]) return a.Data4[i] < b.Data4[i];
  return false;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" <-> IID. Parsing accepts either case; printing is upper case.
HRESULT QAXIIDFromString(const char* iText, IID& oIID);
const char* QAXIIDToString(const IID& iIID); // a static buffer per thread, valid until the next call

// Hash for containers keyed by IID.
struct QAXIIDHash {
  std::size_t operator()(const IID& i) const noexcept {
    std::size_t h = i.Data1 ^ (std::size_t(i.Data2) << 16) ^ (std::size_t(i.Data3) << 32);
    for (int k = 0; k < 8; ++k) h = h * 131 + i.Data4[k];
    return h;
  }
};
