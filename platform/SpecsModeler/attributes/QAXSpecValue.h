// The local values of a feature (platform internal): one entry per attribute it valuates itself,
// kept sorted by attribute number. A single value, or the octets of an octet list, is `single`;
// list elements are `items` (a local empty list has none). Feature elements point at live
// features of the same document, without a reference: removal clears them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class QAXSpecFeature;

namespace qax::spec {

using Octets = std::vector<unsigned char>;
// Integers and booleans as int64_t, reals as double, strings as UTF-8, octets and link names as
// Octets, features as pointers; monostate: no value.
using Element = std::variant<std::monostate, int64_t, double, std::string, Octets, QAXSpecFeature*>;

inline QAXSpecFeature* FeatureOf(const Element& iElement) {
  const auto* f = std::get_if<QAXSpecFeature*>(&iElement);
  return f ? *f : nullptr;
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
