// A knowledge value: Integer, Real (also every magnitude, in its storage unit), Boolean, String,
// Instance, or Unknown (no value). 32 bytes: texts of up to kInlineUnits UTF-16 units are kept
// inside, longer ones in a shared immutable block, so copies never copy long texts. Instances
// are observed, never owned: whoever puts one into a value keeps it alive while the value is
// used. Asking for another kind than the value holds is a programming error (QAXFatalError).
#pragma once

#include <atomic>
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
