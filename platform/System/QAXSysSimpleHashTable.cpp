/*
 * Keeps untyped elements in a dense array and finds them through chains of array indices grouped
 * by full hash value. A parallel array remembers each hash, so Remove can relocate the last
 * element without hashing it again. Insert, Locate and Remove share Find, so the two caller
 * functions must agree: elements that compare equal need equal hashes.
 */
#include "QAXSysSimpleHashTable.h"

#include <algorithm>
#include <cstdint>

#include "QAXSysAssert.h"

QAXSysSimpleHashTable::QAXSysSimpleHashTable(int iDimension, HashFunction iHash,
                                             CompareFunction iCompare)
    : _hash(iHash), _compare(iCompare) {
  QAXAssert(iHash != nullptr && iCompare != nullptr);
  if (iDimension > 0) {
    _items.reserve(iDimension);
    _hashes.reserve(iDimension);
  }
}

long QAXSysSimpleHashTable::Find(void* iKey, unsigned int iHash) const {
  auto it = _chains.find(iHash);
  if (it == _chains.end())
    return -1;
  for (std::size_t index : it->second)
    if (_compare(_items[index], iKey) == 1)
      return (long)index;
  return -1;
}

int QAXSysSimpleHashTable::Insert(void* iElem) {
  unsigned int h = _hash(iElem);
  if (Find(iElem, h) >= 0)
    return 0;
  // The size before the push is the index the new element is about to take.
  _chains[h].push_back(_items.size());
  _items.push_back(iElem);
  _hashes.push_back(h);
  return 1;
}

void* QAXSysSimpleHashTable::Locate(void* iKey) const {
  long index = Find(iKey, _hash(iKey));
  return index < 0 ? nullptr : _items[index];
}

int QAXSysSimpleHashTable::Remove(void* iElem) {
  unsigned int h = _hash(iElem);
  long found = Find(iElem, h);
  if (found < 0)
    return 0;
  std::size_t pos = (std::size_t)found, last = _items.size() - 1;
  auto drop = [this](unsigned int hash, std::size_t index) {
    auto& chain = _chains[hash];
    chain.erase(std::find(chain.begin(), chain.end(), index));
    if (chain.empty())
      _chains.erase(hash);
  };
  // If both elements share a chain, it still holds the last index and is not erased here. Removing
  // A from A, B, C then changes C's index from 2 to 0.
  drop(h, pos);
  if (pos != last) {
    // The last element moves into the hole; its chain follows.
    auto& chain = _chains[_hashes[last]];
    *std::find(chain.begin(), chain.end(), last) = pos;
    _items[pos] = _items[last];
    _hashes[pos] = _hashes[last];
  }
  _items.pop_back();
  _hashes.pop_back();
  return 1;
}

void QAXSysSimpleHashTable::RemoveAll() {
  _items.clear();
  _hashes.clear();
  _chains.clear();
}

// ioState is an array index; a Remove during iteration can move the last element into a slot
// already passed.
void* QAXSysSimpleHashTable::Next(int& ioState) const {
  if (ioState < 0 || ioState >= (int)_items.size())
    return nullptr;
  return _items[ioState++];
}

unsigned int QAXSimpleHashIt(void* iPtr) {
  auto v = (std::uint64_t)(std::uintptr_t)iPtr;
  v ^= v >> 33; // mix so that aligned addresses spread over the low bits
  v *= 0xff51afd7ed558ccdULL;
  v ^= v >> 33;
  return (unsigned int)v;
}
