// Text of names, values, paths and messages: stored as UTF-16 code units, UTF-8 as native form.
#pragma once

#include <string>

#include "QAXSysTypes.h"

typedef QAXUnicodeChar* BSTR;

class QAXUnicodeString {
public:
  enum Direction { Forward, Backward };
  enum StripMode { Head, Tail, Both, All };

  QAXUnicodeString();
  QAXUnicodeString(const char* iUTF8); // invalid UTF-8 bytes become U+FFFD, one each
  QAXUnicodeString(const std::u16string& iUnits);
  QAXUnicodeString(std::u16string&& iUnits) noexcept;
  QAXUnicodeString(const QAXUnicodeString&);
  QAXUnicodeString(QAXUnicodeString&&) noexcept;
  QAXUnicodeString& operator=(const QAXUnicodeString&);
  QAXUnicodeString& operator=(QAXUnicodeString&&) noexcept;
  QAXUnicodeString& operator=(const char* iUTF8);
  ~QAXUnicodeString();

  void BuildFromChar(const char* iUTF8);
  // UTF-8; the pointer lives until the string changes or dies.
  const char* ConvertToChar() const;
  // Writes UTF-8 into the caller's zeroed buffer (at least 4 * length + 4 bytes).
  void ConvertToUTF8(char* ioBuf, int* oLength) const;
  std::string ToUTF8() const;

  HRESULT BuildFromBSTR(const BSTR iBstr);
  HRESULT ConvertToBSTR(BSTR* oBstr) const;

  int GetLengthInChar() const { return (int)_units.size(); }
  int IsEmpty() const { return _units.empty() ? 1 : 0; }
  QAXUnicodeChar operator[](int i) const; // 0-based; out of range is fatal
  const std::u16string& Units() const { return _units; }

  bool operator==(const QAXUnicodeString& o) const { return _units == o._units; }
  bool operator!=(const QAXUnicodeString& o) const { return _units != o._units; }
  bool operator<(const QAXUnicodeString& o) const { return _units < o._units; }
  bool operator>(const QAXUnicodeString& o) const { return _units > o._units; }

  // The answers of Compare: identical, equal ignoring case (ASCII and Latin-1), or neither.
  static constexpr int Identical = 2;
  static constexpr int EqualIgnoringCase = 1;
  static constexpr int Different = 0;
  int Compare(const QAXUnicodeString& iOther) const;

  QAXUnicodeString operator+(const QAXUnicodeString& o) const;
  QAXUnicodeString& operator+=(const QAXUnicodeString& o);
  QAXUnicodeString& Append(const QAXUnicodeString& o) { return *this += o; }

  // 0-based index or -1. Backward searches from iFrom (default: the end) toward 0.
  int SearchSubString(const QAXUnicodeString& iSub, int iFrom = 0, Direction iDir = Forward) const;
  QAXUnicodeString SubString(int iStart, int iLength) const; // clipped to the text
  int ReplaceAll(const QAXUnicodeString& iOld, const QAXUnicodeString& iNew);
  void ReplaceSubString(int iStart, int iLength, const QAXUnicodeString& iNew);
  void Strip(StripMode iMode, QAXUnicodeChar iChar = ' ');

  // printf with exactly one numeric conversion plus literal text, in the C locale. Any other
  // format gives an empty text and a soft check.
  static QAXUnicodeString BuildFromNum(long iValue, const char* iFormat = "%d");
  static QAXUnicodeString BuildFromNum(int iValue, const char* iFormat = "%d") {
    return BuildFromNum((long)iValue, iFormat);
  }
  static QAXUnicodeString BuildFromNum(double iValue, const char* iFormat = "%f");

  // scanf semantics: blanks skipped, the leading number read, trailing text ignored.
  // 1 when a number was read, else 0 (also when out of range of the target type).
  int ConvertToNum(int* oValue) const;
  int ConvertToNum(long* oValue) const;
  int ConvertToNum(double* oValue, const char* iFormat = "%le") const;

  unsigned int ComputeHashKey() const; // FNV-1a 32 over code units

private:
  std::u16string _units;
  mutable std::string _utf8; // cache behind ConvertToChar
  mutable bool _utf8Valid = false;
};

namespace std {
template <> struct hash<QAXUnicodeString> {
  size_t operator()(const QAXUnicodeString& s) const noexcept { return s.ComputeHashKey(); }
};
} // namespace std

BSTR QAXSysAllocString(const QAXUnicodeChar* iText);
BSTR QAXSysAllocStringLen(const QAXUnicodeChar* iText, unsigned int iLength);
void QAXSysFreeString(BSTR iBstr);
unsigned int QAXSysStringLen(BSTR iBstr);

namespace qax::text {
std::u16string FromUTF8(const char* iUTF8, std::size_t iLength);
// Fails (false) only on an unpaired surrogate when iStrict is set; else unpaired ones become
// U+FFFD.
bool ToUTF8(const std::u16string& iUnits, std::string& oText, bool iStrict = false);
} // namespace qax::text
