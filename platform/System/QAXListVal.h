// Value lists: one template for lists of texts, numbers and typed handles. Positions are
// 1..Size(); a position out of range is a fatal error (QAXFatalError). Elements are copies: a
// list of handles holds one reference per element and a copy of the list adds one per element.
// Locate, RemoveValue, RemoveDuplicates and == compare through QAXListValTraits: handles by
// component identity, other values with ==.
#pragma once

#include <unordered_set>
#include <utility>
#include <vector>

#include "QAXListValTraits.h"
#include "QAXSysAssert.h"

template <class E> class QAXListVal {
public:
  using Traits = QAXListValTraits<E>;

  QAXListVal() = default;
  // Empty, with room for iRoom elements.
  explicit QAXListVal(int iRoom) {
    if (iRoom > 0)
      _items.reserve(iRoom);
  }
  QAXListVal(const QAXListVal&) = default;
  QAXListVal(QAXListVal&&) noexcept = default;
  QAXListVal& operator=(const QAXListVal&) = default;
  QAXListVal& operator=(QAXListVal&&) noexcept = default;
  ~QAXListVal() = default;

  int Size() const { return (int)_items.size(); }

  E& operator[](int iPos) {
    QAXAssert(iPos >= 1 && iPos <= Size());
    return _items[iPos - 1];
  }
  const E& operator[](int iPos) const {
    QAXAssert(iPos >= 1 && iPos <= Size());
    return _items[iPos - 1];
  }

  void Append(const E& iElem) { _items.push_back(iElem); }
  void Append(const QAXListVal& iOther) {
    std::vector<E> copy(iOther._items); // iOther may be this list
    for (auto& e : copy)
      _items.push_back(std::move(e));
  }

  // Before position iPos; Size()+1 appends.
  void InsertAt(int iPos, const E& iElem) {
    QAXAssert(iPos >= 1 && iPos <= Size() + 1);
    _items.insert(_items.begin() + (iPos - 1), iElem);
  }

  void RemovePosition(int iPos, int iCount = 1) {
    QAXAssert(iCount >= 0 && iPos >= 1 && iPos - 1 + iCount <= Size());
    _items.erase(_items.begin() + (iPos - 1), _items.begin() + (iPos - 1 + iCount));
  }

  // Removes the first element equal to iElem: 1 removed, 0 none.
  int RemoveValue(const E& iElem) {
    int pos = Locate(iElem);
    if (!pos)
      return 0;
    RemovePosition(pos);
    return 1;
  }

  void RemoveAll() { _items.clear(); }

  // Position of the first element equal to iElem at or after iFrom, or 0.
  int Locate(const E& iElem, int iFrom = 1) const {
    if (iFrom < 1)
      iFrom = 1;
    for (int i = iFrom; i <= Size(); ++i)
      if (Traits::Equal(_items[i - 1], iElem))
        return i;
    return 0;
  }

  void Swap(int iPos1, int iPos2) {
    QAXAssert(iPos1 >= 1 && iPos1 <= Size() && iPos2 >= 1 && iPos2 <= Size());
    std::swap(_items[iPos1 - 1], _items[iPos2 - 1]);
  }

  // Keeps the first of each group of equal elements, in order; answers the count removed.
  int RemoveDuplicates() {
    std::vector<E> kept;
    kept.reserve(_items.size());
    if constexpr (requires(const E& e) { Traits::Key(e); }) {
      using Key = std::decay_t<decltype(Traits::Key(std::declval<const E&>()))>;
      std::unordered_set<Key> seen;
      for (auto& e : _items)
        if (seen.insert(Traits::Key(e)).second)
          kept.push_back(std::move(e));
    } else {
      for (auto& e : _items) {
        bool found = false;
        for (const auto& k : kept)
          if (Traits::Equal(k, e)) {
            found = true;
            break;
          }
        if (!found)
          kept.push_back(std::move(e));
      }
    }
    int removed = (int)(_items.size() - kept.size());
    _items.swap(kept);
    return removed;
  }

  // Same size and pairwise equal elements, in the same order.
  bool operator==(const QAXListVal& iOther) const {
    if (Size() != iOther.Size())
      return false;
    for (std::size_t i = 0; i < _items.size(); ++i)
      if (!Traits::Equal(_items[i], iOther._items[i]))
        return false;
    return true;
  }
  bool operator!=(const QAXListVal& iOther) const { return !(*this == iOther); }

  // Range-for over the elements, in order.
  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

private:
  std::vector<E> _items;
};

// Declares the named list class QAXListVal<X> for an element type X (a typed handle X_var gives
// QAXListValX_var), interchangeable with QAXListVal<X>.
#define QAXDeclareListVal(X)                                                                       \
  class QAXListVal##X : public QAXListVal<X> {                                                     \
  public:                                                                                          \
    using QAXListVal<X>::QAXListVal;                                                               \
    QAXListVal##X() = default;                                                                     \
    QAXListVal##X(const QAXListVal<X>& iOther) : QAXListVal<X>(iOther) {}                          \
  }
