// A knowledge value: Integer, Real (also every magnitude, in its storage unit), Boolean, String,
// Instance, or Unknown (no value). Instances are observed, never owned: whoever puts one into a
// value keeps it alive while the value is used. Asking for another kind than the value holds
// is a programming error (QAXFatalError).
#pragma once

#include <variant>

#include "QAXUnicodeString.h"

namespace qax::knowledge {

class InstanceAccess;

enum class ValueKind : unsigned char { Unknown, Integer, Real, Boolean, String, Instance };

class Value {
public:
  Value() = default; // Unknown

  static Value OfInteger(int iValue) { return Value(Storage(std::in_place_index<1>, iValue)); }
  static Value OfReal(double iValue) { return Value(Storage(std::in_place_index<2>, iValue)); }
  static Value OfBoolean(bool iValue) { return Value(Storage(std::in_place_index<3>, iValue)); }
  static Value OfString(QAXUnicodeString iValue) {
    return Value(Storage(std::in_place_index<4>, std::move(iValue)));
  }
  // A null instance gives Unknown.
  static Value OfInstance(InstanceAccess* iInstance) {
    return iInstance ? Value(Storage(std::in_place_index<5>, iInstance)) : Value();
  }

  ValueKind GetKind() const { return static_cast<ValueKind>(_v.index()); }
  bool IsUnknown() const { return _v.index() == 0; }
  bool IsNumber() const { return _v.index() == 1 || _v.index() == 2; }

  int GetInteger() const { return Get<int>(); }
  double GetReal() const { return Get<double>(); }
  double GetNumber() const { return _v.index() == 1 ? double(std::get<1>(_v)) : Get<double>(); }
  bool GetBoolean() const { return Get<bool>(); }
  const QAXUnicodeString& GetString() const { return Get<QAXUnicodeString>(); }
  InstanceAccess* GetInstance() const { return Get<InstanceAccess*>(); }

  void SetUnknown() { _v.emplace<0>(); }
  void SetInteger(int iValue) { _v.emplace<1>(iValue); }
  void SetReal(double iValue) { _v.emplace<2>(iValue); }
  void SetBoolean(bool iValue) { _v.emplace<3>(iValue); }
  void SetString(QAXUnicodeString iValue) { _v.emplace<4>(std::move(iValue)); }
  void SetInstance(InstanceAccess* iInstance) {
    if (iInstance)
      _v.emplace<5>(iInstance);
    else
      _v.emplace<0>();
  }

  // Same kind and same value (reals exactly; instances by identity).
  bool operator==(const Value& o) const { return _v == o._v; }

private:
  using Storage =
      std::variant<std::monostate, int, double, bool, QAXUnicodeString, InstanceAccess*>;
  explicit Value(Storage&& iStorage) : _v(std::move(iStorage)) {}

  template <class T> const T& Get() const {
    if (const T* p = std::get_if<T>(&_v))
      return *p;
    WrongKind();
  }
  [[noreturn]] static void WrongKind();

  Storage _v;
};

} // namespace qax::knowledge
