#include "QAXSpecValue.h"

#include <algorithm>

namespace qax::spec {

namespace {
auto Lower(ValueTable::Entries& v, int iAttr) {
  return std::lower_bound(v.begin(), v.end(), iAttr,
                          [](const LocalValue& a, int b) { return a.attr < b; });
}
} // namespace

LocalValue* ValueTable::Find(int iAttr) {
  auto it = Lower(_values, iAttr);
  return it != _values.end() && it->attr == iAttr ? &*it : nullptr;
}

const LocalValue* ValueTable::Find(int iAttr) const {
  return const_cast<ValueTable*>(this)->Find(iAttr);
}

LocalValue& ValueTable::Ensure(int iAttr, bool iIsList) {
  auto it = Lower(_values, iAttr);
  if (it != _values.end() && it->attr == iAttr)
    return *it;
  LocalValue v;
  v.attr = iAttr;
  v.isList = iIsList;
  if (_values.size() == _values.capacity()) {
    // A feature valuates a few attributes: room for one more at a time, not twice as many.
    const size_t at = size_t(it - _values.begin());
    _values.reserve(_values.size() < 8 ? _values.size() + 1 : _values.size() * 3 / 2);
    it = _values.begin() + std::ptrdiff_t(at);
  }
  return *_values.insert(it, std::move(v));
}

bool ValueTable::Erase(int iAttr) {
  auto it = Lower(_values, iAttr);
  if (it == _values.end() || it->attr != iAttr)
    return false;
  _values.erase(it);
  return true;
}

} // namespace qax::spec
