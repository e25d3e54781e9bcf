// The local values of a feature (platform internal): one entry per attribute it valuates itself,
// kept sorted by attribute number. A single value, or the octets of an octet list, is `single`;
// list elements are `items` (a local empty list has none). Feature elements point at live
// features of the same document, without a reference: removal clears them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QAXSpecFeature;

namespace qax::spec {

using Octets = std::vector<unsigned char>;

// A text or octets kept out of line, so that an element is two words: numbers and features, the
// most of a model's values, need no more. Copies are deep; a moved-from box reads empty.
template <class T> class Boxed {
public:
  Boxed() = default;
  Boxed(T iValue) : _value(std::make_unique<T>(std::move(iValue))) {}
  Boxed(const Boxed& iOther)
      : _value(iOther._value ? std::make_unique<T>(*iOther._value) : nullptr) {}
  Boxed(Boxed&&) noexcept = default;
  Boxed& operator=(const Boxed& iOther) {
    if (this != &iOther)
      _value = iOther._value ? std::make_unique<T>(*iOther._value) : nullptr;
    return *this;
  }
  Boxed& operator=(Boxed&&) noexcept = default;
  const T& operator*() const { return _value ? *_value : Empty(); }
  T& operator*() {
    if (!_value)
      _value = std::make_unique<T>();
    return *_value;
  }
  const T* operator->() const { return &**this; }
  T* operator->() { return &**this; }
  bool operator==(const Boxed& iOther) const { return **this == *iOther; }

private:
  static const T& Empty() {
    static const T empty;
    return empty;
  }
  std::unique_ptr<T> _value;
};
using Text = Boxed<std::string>;
using OctetsBox = Boxed<Octets>;

// Integers and booleans as int64_t, reals as double, strings as UTF-8 (Text), octets and link
// names as Octets (OctetsBox), features as pointers; monostate: no value.
using Element = std::variant<std::monostate, int64_t, double, Text, OctetsBox, QAXSpecFeature*>;

inline QAXSpecFeature* FeatureOf(const Element& iElement) {
  const auto* f = std::get_if<QAXSpecFeature*>(&iElement);
  return f ? *f : nullptr;
}
inline const std::string* TextOf(const Element& iElement) {
  const auto* t = std::get_if<Text>(&iElement);
  return t ? &**t : nullptr;
}
inline const Octets* OctetsOf(const Element& iElement) {
  const auto* o = std::get_if<OctetsBox>(&iElement);
  return o ? &**o : nullptr;
}
inline Octets* OctetsOf(Element& iElement) {
  auto* o = std::get_if<OctetsBox>(&iElement);
  return o ? &**o : nullptr;
}

struct LocalValue {
  int attr = 0;
  bool isList = false;
  Element single;
  std::vector<Element> items;
};

class ValueTable {
public:
  LocalValue* Find(int iAttr);
  const LocalValue* Find(int iAttr) const;
  // The entry of that attribute, made empty when missing.
  LocalValue& Ensure(int iAttr, bool iIsList);
  bool Erase(int iAttr);
  void Clear() { _values.clear(); }
  void Reserve(size_t iCount) { _values.reserve(iCount); }
  std::vector<LocalValue>& All() { return _values; }
  const std::vector<LocalValue>& All() const { return _values; }

private:
  std::vector<LocalValue> _values;
};

} // namespace qax::spec
