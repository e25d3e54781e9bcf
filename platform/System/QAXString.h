// 8-bit identifiers (UTF-8 bytes): catalog names and keys, class names, late types, widget names.
#pragma once

#include <string>

// Owns its bytes in a std::string. A null char pointer is taken as the empty text when
// constructing, comparing and concatenating, so null and "" cannot be told apart later.
class QAXString {
public:
  QAXString() = default;
  QAXString(const char* iText) : _text(iText ? iText : "") {}
  QAXString(const std::string& iText) : _text(iText) {}

  // The pointer belongs to this object and holds until the text changes or the object is
  // destroyed; do not keep one taken from a temporary.
  operator const char*() const { return _text.c_str(); }
  const char* CastToCharPtr() const { return _text.c_str(); }
  const std::string& Str() const { return _text; }
  // Counts bytes, so a two-byte UTF-8 letter adds 2.
  int GetLengthInByte() const { return (int)_text.size(); }
  int IsNull() const { return _text.empty() ? 1 : 0; }

  bool operator==(const QAXString& o) const { return _text == o._text; }
  bool operator!=(const QAXString& o) const { return _text != o._text; }
  bool operator==(const char* o) const { return _text == (o ? o : ""); }
  bool operator!=(const char* o) const { return !(*this == o); }
  // Orders by byte value, not by language rules.
  bool operator<(const QAXString& o) const { return _text < o._text; }
  QAXString operator+(const QAXString& o) const { return QAXString(_text + o._text); }
  QAXString operator+(const char* o) const { return QAXString(_text + (o ? o : "")); }
  QAXString& operator+=(const QAXString& o) {
    _text += o._text;
    return *this;
  }

  static QAXString BuildFromNum(long iValue, const char* iFormat = "%d");
  static QAXString BuildFromNum(double iValue, const char* iFormat = "%f");

private:
  std::string _text;
};
