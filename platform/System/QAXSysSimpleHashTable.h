// A hash set of untyped elements it does not own, with caller-given hash and compare functions.
// compare(stored, probe) answering 1 means equal; any other answer means different. The probe
// given to Locate may be any address the compare function understands.
#pragma once

#include <unordered_map>
#include <vector>

class QAXSysSimpleHashTable {
public:
  using HashFunction = unsigned int (*)(void*);
  using CompareFunction = int (*)(void*, void*);

  // iDimension is a size hint (0 accepted); the table grows. Null functions are fatal.
  QAXSysSimpleHashTable(int iDimension, HashFunction iHash, CompareFunction iCompare);
  QAXSysSimpleHashTable(const QAXSysSimpleHashTable&) = delete;
  QAXSysSimpleHashTable& operator=(const QAXSysSimpleHashTable&) = delete;

  // 1 added; 0 when an equal element is present (iElem is neither added nor substituted).
  int Insert(void* iElem);
  // The stored element equal to iKey, or null.
  void* Locate(void* iKey) const;
  // Removes the stored element equal to iElem: 1 removed, 0 none.
  int Remove(void* iElem);
  void RemoveAll();
  int Size() const { return (int)_items.size(); }

  // Iteration in no particular order: start with ioState = 0; answers the next element, or null
  // at the end.
  void* Next(int& ioState) const;

private:
  // Index in _items of the element equal to iKey within its hash chain, or -1.
  long Find(void* iKey, unsigned int iHash) const;

  HashFunction _hash;
  CompareFunction _compare;
  std::vector<void*> _items;
  std::vector<unsigned int> _hashes;                                  // parallel to _items
  std::unordered_map<unsigned int, std::vector<std::size_t>> _chains; // hash -> indices
};

// A hash of the pointer value itself, for tables keyed by address.
unsigned int QAXSimpleHashIt(void* iPtr);
