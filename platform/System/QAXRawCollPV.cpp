/*
 * Keeps raw pointers in a vector and maps positions starting at 1 onto its indices starting at 0.
 * Functions taking a position assert its range before touching the vector; searches answer 0 for
 * "not found", which is never a valid position. Bulk removal and intersection go through a hash
 * set, so their time grows with the sum of both sizes, not the product.
 */
#include "QAXRawCollPV.h"

#include <algorithm>
#include <unordered_set>

#include "QAXSysAssert.h"

QAXRawCollPV::QAXRawCollPV(int iRoom) {
  if (iRoom > 0)
    _items.reserve(iRoom);
}

// The reference points into the vector, so any call that adds or removes elements may invalidate
// it.
void*& QAXRawCollPV::operator[](int iPos) {
  QAXAssert(iPos >= 1 && iPos <= Size());
  return _items[iPos - 1];
}

void* QAXRawCollPV::operator[](int iPos) const {
  QAXAssert(iPos >= 1 && iPos <= Size());
  return _items[iPos - 1];
}

void QAXRawCollPV::Size(int iSize) {
  QAXAssert(iSize >= 0);
  _items.resize(iSize, nullptr);
}

void QAXRawCollPV::Append(const QAXRawCollPV& iOther) {
  // A vector may not insert a range of its own elements, since growing can move them during the
  // insertion; the copy lets a list be appended to itself.
  if (&iOther == this) {
    std::vector<void*> copy(_items);
    _items.insert(_items.end(), copy.begin(), copy.end());
    return;
  }
  _items.insert(_items.end(), iOther._items.begin(), iOther._items.end());
}

void QAXRawCollPV::InsertAt(int iPos, void* iElem) {
  QAXAssert(iPos >= 1 && iPos <= Size() + 1);
  _items.insert(_items.begin() + (iPos - 1), iElem);
}

int QAXRawCollPV::Locate(void* iElem, int iFrom) const {
  // A start below 1 is raised to 1, and one beyond Size() simply finds nothing, so iFrom is not
  // asserted.
  if (iFrom < 1)
    iFrom = 1;
  for (int i = iFrom; i <= Size(); ++i)
    if (_items[i - 1] == iElem)
      return i;
  return 0;
}

int QAXRawCollPV::NbOccur(void* iElem) const {
  return (int)std::count(_items.begin(), _items.end(), iElem);
}

namespace {
// Heap sort: indices stay in bounds whatever the comparator answers.
void SiftDown(std::vector<void*>& v, std::size_t root, std::size_t end, int (*cmp)(void*, void*)) {
  while (2 * root + 1 < end) {
    std::size_t child = 2 * root + 1;
    if (child + 1 < end && cmp(v[child], v[child + 1]) < 0)
      ++child;
    if (cmp(v[root], v[child]) >= 0)
      return;
    std::swap(v[root], v[child]);
    root = child;
  }
}
} // namespace

void QAXRawCollPV::QuickSort(int (*iCompare)(void*, void*)) {
  if (!iCompare)
    return;
  std::size_t n = _items.size();
  if (n < 2)
    return;
  // Builds the heap from the last parent upwards; leaves are already heaps.
  for (std::size_t i = n / 2; i-- > 0;)
    SiftDown(_items, i, n, iCompare);
  // Moves the largest element behind the shrinking heap: {3,1,2} becomes {2,1,3}, then {1,2,3}.
  for (std::size_t end = n - 1; end > 0; --end) {
    std::swap(_items[0], _items[end]);
    SiftDown(_items, 0, end, iCompare);
  }
}

int QAXRawCollPV::Remove(const QAXRawCollPV& iOther) {
  // Copying the other list's pointers first also makes removing a list from itself work; it
  // empties the list.
  std::unordered_set<void*> other(iOther._items.begin(), iOther._items.end());
  std::size_t before = _items.size();
  _items.erase(
      std::remove_if(_items.begin(), _items.end(), [&](void* p) { return other.count(p) != 0; }),
      _items.end());
  return (int)(before - _items.size());
}

void QAXRawCollPV::RemoveAll(int) {
  _items.clear();
}

int QAXRawCollPV::RemoveNulls() {
  std::size_t before = _items.size();
  _items.erase(std::remove(_items.begin(), _items.end(), nullptr), _items.end());
  return (int)(before - _items.size());
}

void QAXRawCollPV::RemovePosition(int iPos, int iCount) {
  // With iCount 0, the position Size()+1 is accepted and nothing is removed.
  QAXAssert(iCount >= 0 && iPos >= 1 && iPos - 1 + iCount <= Size());
  _items.erase(_items.begin() + (iPos - 1), _items.begin() + (iPos - 1 + iCount));
}

int QAXRawCollPV::RemoveValue(void* iElem) {
  auto it = std::find(_items.begin(), _items.end(), iElem);
  if (it == _items.end())
    return 0;
  _items.erase(it);
  return 1;
}

void QAXRawCollPV::Swap(int iPos1, int iPos2) {
  QAXAssert(iPos1 >= 1 && iPos1 <= Size() && iPos2 >= 1 && iPos2 <= Size());
  std::swap(_items[iPos1 - 1], _items[iPos2 - 1]);
}

int QAXRawCollPV::FillArray(void** ioArray, int iMax) const {
  if (!ioArray || iMax <= 0)
    return 0;
  int n = std::min(iMax, Size());
  std::copy(_items.begin(), _items.begin() + n, ioArray);
  return n;
}

void QAXRawCollPV::Intersection(const QAXRawCollPV& iFirst, const QAXRawCollPV& iSecond,
                                QAXRawCollPV& oResult) {
  std::unordered_set<void*> second(iSecond._items.begin(), iSecond._items.end());
  // Matches are collected apart, so oResult may be one of the inputs. A pointer occurring twice in
  // iFirst is added twice.
  std::vector<void*> found;
  for (void* p : iFirst._items)
    if (second.count(p))
      found.push_back(p);
  oResult._items.insert(oResult._items.end(), found.begin(), found.end());
}
