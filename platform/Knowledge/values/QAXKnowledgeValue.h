// A knowledge value: Integer, Real (also every magnitude, in its storage unit), Boolean, String,
// Instance, or Unknown (no value). 32 bytes: texts of up to kInlineUnits UTF-16 units are kept
// inside, longer ones in a shared immutable block, so copies never copy long texts. Instances
// are observed, never owned: whoever puts one into a value keeps it alive while the value is
// used. Asking for another kind than the value holds is a programming error (QAXFatalError).
#pragma once

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "QAXUnicodeString.h"

namespace qax::knowledge {

class InstanceAccess;

enum class ValueKind : unsigned char { Unknown, Integer, Real, Boolean, String, Instance };

class Value {
public:
  static constexpr int kInlineUnits = 11;

  Value() noexcept = default; // Unknown
  Value(const Value& o) noexcept { CopyFrom(o); }
  Value(Value&& o) noexcept { MoveFrom(o); }
  Value& operator=(const Value& o) noexcept {
    if (this != &o) {
      Release();
      CopyFrom(o);
    }
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (this != &o) {
      Release();
      MoveFrom(o);
    }
    return *this;
  }
  ~Value() { Release(); }

  static Value OfInteger(int iValue) {
    Value v;
    v.SetInteger(iValue);
    return v;
  }
  static Value OfReal(double iValue) {
    Value v;
    v.SetReal(iValue);
    return v;
  }
  static Value OfBoolean(bool iValue) {
    Value v;
    v.SetBoolean(iValue);
    return v;
  }
  static Value OfString(const QAXUnicodeString& iValue) {
    Value v;
    v.SetString(iValue);
    return v;
  }
  static Value OfString(std::u16string_view iValue) {
    Value v;
    v.SetString(iValue);
    return v;
  }
  // A null instance gives Unknown.
  static Value OfInstance(InstanceAccess* iInstance) {
    Value v;
    v.SetInstance(iInstance);
    return v;
  }

  ValueKind GetKind() const { return _kind; }
  bool IsUnknown() const { return _kind == ValueKind::Unknown; }
  bool IsNumber() const { return _kind == ValueKind::Integer || _kind == ValueKind::Real; }

  int GetInteger() const {
    Expect(ValueKind::Integer);
    return _u.integer;
  }
  double GetReal() const {
    Expect(ValueKind::Real);
    return _u.real;
  }
  double GetNumber() const {
    if (_kind == ValueKind::Integer)
      return double(_u.integer);
    Expect(ValueKind::Real);
    return _u.real;
  }
  bool GetBoolean() const {
    Expect(ValueKind::Boolean);
    return _u.boolean;
  }
  // The text of a String, valid while the value lives unchanged.
  std::u16string_view GetText() const {
    Expect(ValueKind::String);
    return _length == kShared ? std::u16string_view(_u.shared->units)
                              : std::u16string_view(_inline, _length);
  }
  QAXUnicodeString GetString() const { return QAXUnicodeString(std::u16string(GetText())); }
  InstanceAccess* GetInstance() const {
    Expect(ValueKind::Instance);
    return _u.instance;
  }

  void SetUnknown() noexcept { Release(); }
  void SetInteger(int iValue) noexcept {
    Release();
    _kind = ValueKind::Integer;
    _length = 0;
    _u.integer = iValue;
  }
  void SetReal(double iValue) noexcept {
    Release();
    _kind = ValueKind::Real;
    _length = 0;
    _u.real = iValue;
  }
  void SetBoolean(bool iValue) noexcept {
    Release();
    _kind = ValueKind::Boolean;
    _length = 0;
    _u.boolean = iValue;
  }
  void SetString(const QAXUnicodeString& iValue) { SetString(std::u16string_view(iValue.Units())); }
  void SetString(std::u16string_view iValue);
  // The String whose units are iBytes's bytes one by one, when every byte is below 0x80: true.
  // False, the value Unknown, when one is not.
  bool SetAsciiString(std::string_view iBytes) {
    Release();
    const std::size_t size = iBytes.size();
    if (size > kInlineUnits)
      return SetLongAscii(iBytes);
    const auto* const bytes = reinterpret_cast<const unsigned char*>(iBytes.data());
    std::uint32_t high = 0;
    if (std::endian::native == std::endian::little && size >= 4) {
      // Words of four bytes at 0, at size - 4 and, past 8, at 4 (they overlap where they meet).
      const std::uint32_t first = Word(bytes), last = Word(bytes + size - 4);
      high = first | last;
      Widen(first, _inline);
      Widen(last, _inline + size - 4);
      if (size > 8) {
        const std::uint32_t middle = Word(bytes + 4);
        high |= middle;
        Widen(middle, _inline + 4);
      }
    } else {
      for (std::size_t i = 0; i < size; ++i) {
        high |= bytes[i];
        _inline[i] = bytes[i];
      }
    }
    if (high & 0x80808080u)
      return false;
    _kind = ValueKind::String;
    _length = (unsigned char)size;
    return true;
  }
  void SetInstance(InstanceAccess* iInstance) noexcept {
    Release();
    if (!iInstance)
      return;
    _kind = ValueKind::Instance;
    _length = 0;
    _u.instance = iInstance;
  }

  // Same kind and same value (reals exactly; instances by identity).
  bool operator==(const Value& o) const;

private:
  static constexpr unsigned char kShared = 0xFF;
  struct SharedText {
    std::atomic<int> references{1};
    std::u16string units;
  };
  union Payload {
    int integer;
    double real;
    bool boolean;
    InstanceAccess* instance;
    SharedText* shared;
  };

  void Expect(ValueKind iKind) const {
    if (_kind != iKind)
      WrongKind();
  }
  [[noreturn]] static void WrongKind();
  static void Drop(SharedText* iText) noexcept;
  bool SetLongAscii(std::string_view iBytes);
  static std::uint32_t Word(const unsigned char* iBytes) {
    std::uint32_t word;
    std::memcpy(&word, iBytes, sizeof word);
    return word;
  }
  // Four bytes of a word into four units, in a little-endian word.
  static void Widen(std::uint32_t iWord, char16_t* oUnits) {
    std::uint64_t units = iWord;
    units = (units | (units << 16)) & 0x0000FFFF0000FFFFull;
    units = (units | (units << 8)) & 0x00FF00FF00FF00FFull;
    std::memcpy(oUnits, &units, sizeof units);
  }

  void Release() noexcept {
    if (_kind == ValueKind::String && _length == kShared)
      Drop(_u.shared);
    // Kind and length are written together: they are read together right after.
    _kind = ValueKind::Unknown;
    _length = 0;
  }
  void CopyFrom(const Value& o) noexcept {
    _kind = o._kind;
    _length = o._length;
    std::memcpy(&_u, &o._u, sizeof _u);
    if (_kind != ValueKind::String)
      return;
    if (_length == kShared)
      _u.shared->references.fetch_add(1, std::memory_order_relaxed);
    else
      std::memcpy(_inline, o._inline, _length * sizeof(char16_t));
  }
  void MoveFrom(Value& o) noexcept {
    _kind = o._kind;
    _length = o._length;
    std::memcpy(&_u, &o._u, sizeof _u);
    if (_kind == ValueKind::String && _length != kShared)
      std::memcpy(_inline, o._inline, _length * sizeof(char16_t));
    o._kind = ValueKind::Unknown;
    o._length = 0;
  }

  ValueKind _kind = ValueKind::Unknown;
  unsigned char _length = 0; // inline text length, or kShared
  char16_t _inline[kInlineUnits];
  Payload _u = {0};
};

} // namespace qax::knowledge
