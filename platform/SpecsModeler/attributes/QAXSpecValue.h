// The local values of a feature (platform internal): one entry per attribute it valuates itself,
// kept sorted by attribute number. A single value, or the octets of an octet list, is `single`;
// list elements are `items` (a local empty list has none). Feature elements point at live
// features of the same document, without a reference: removal clears them.
#pragma once

#include <cstddef>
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

// The elements of a list value, kept out of line: most values are single ones and hold one empty
// pointer here. Reads as a vector of elements (iterators are pointers); copies are deep.
class ElementList {
public:
  using value_type = Element;
  using size_type = std::size_t;
  using iterator = Element*;
  using const_iterator = const Element*;

  ElementList() = default;
  ElementList(std::vector<Element> iItems) { *this = std::move(iItems); }
  ElementList(const ElementList& iOther) { *this = iOther; }
  ElementList(ElementList&&) noexcept = default;
  ElementList& operator=(const ElementList& iOther) {
    if (this != &iOther)
      _items = iOther.empty() ? nullptr : std::make_unique<std::vector<Element>>(*iOther._items);
    return *this;
  }
  ElementList& operator=(ElementList&&) noexcept = default;
  ElementList& operator=(std::vector<Element> iItems) {
    if (iItems.empty())
      _items.reset();
    else
      _items = std::make_unique<std::vector<Element>>(std::move(iItems));
    return *this;
  }
  operator const std::vector<Element>&() const { return _items ? *_items : Empty(); }

  std::size_t size() const { return _items ? _items->size() : 0; }
  bool empty() const { return !_items || _items->empty(); }
  Element& operator[](std::size_t i) { return (*_items)[i]; }
  const Element& operator[](std::size_t i) const { return (*_items)[i]; }
  Element& back() { return _items->back(); }
  const Element& back() const { return _items->back(); }
  iterator begin() { return _items ? _items->data() : nullptr; }
  iterator end() { return _items ? _items->data() + _items->size() : nullptr; }
  const_iterator begin() const { return _items ? _items->data() : nullptr; }
  const_iterator end() const { return _items ? _items->data() + _items->size() : nullptr; }

  void reserve(std::size_t n) { Items().reserve(n); }
  void clear() { _items.reset(); }
  void push_back(const Element& e) { Items().push_back(e); }
  void push_back(Element&& e) { Items().push_back(std::move(e)); }
  template <class... A> Element& emplace_back(A&&... a) {
    return Items().emplace_back(std::forward<A>(a)...);
  }
  template <class... A> iterator emplace(const_iterator iAt, A&&... a) {
    const std::size_t at = Index(iAt);
    std::vector<Element>& v = Items();
    return &*v.emplace(v.begin() + std::ptrdiff_t(at), std::forward<A>(a)...);
  }
  iterator insert(const_iterator iAt, Element e) { return emplace(iAt, std::move(e)); }
  iterator erase(const_iterator iAt) {
    const std::size_t at = Index(iAt);
    _items->erase(_items->begin() + std::ptrdiff_t(at));
    return _items->data() + at;
  }
  template <class P> std::size_t erase_if(P iPred) {
    return _items ? std::erase_if(*_items, iPred) : 0;
  }
  bool operator==(const ElementList& iOther) const {
    return static_cast<const std::vector<Element>&>(*this) ==
           static_cast<const std::vector<Element>&>(iOther);
  }

private:
  std::vector<Element>& Items() {
    if (!_items)
      _items = std::make_unique<std::vector<Element>>();
    return *_items;
  }
  std::size_t Index(const_iterator iAt) const {
    return _items ? std::size_t(iAt - _items->data()) : 0;
  }
  static const std::vector<Element>& Empty() {
    static const std::vector<Element> empty;
    return empty;
  }
  std::unique_ptr<std::vector<Element>> _items;
};

struct LocalValue {
  int attr = 0;
  bool isList = false;
  Element single;
  ElementList items;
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
