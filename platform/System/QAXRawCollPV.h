// A list of raw pointers (void*), positions 1..Size(). It owns nothing: removing or clearing never
// frees what the elements point at. A position out of range is a fatal error.
#pragma once

#include <vector>

class QAXRawCollPV {
public:
  QAXRawCollPV() = default;
  explicit QAXRawCollPV(int iRoom); // empty, with room for iRoom elements
  QAXRawCollPV(const QAXRawCollPV&) = default;
  QAXRawCollPV& operator=(const QAXRawCollPV&) = default;
  ~QAXRawCollPV() = default;

  bool operator==(const QAXRawCollPV& iOther) const { return _items == iOther._items; }
  bool operator!=(const QAXRawCollPV& iOther) const { return _items != iOther._items; }

  void*& operator[](int iPos);
  void* operator[](int iPos) const;

  int Size() const { return (int)_items.size(); }
  // Grows with nulls or shrinks to iSize elements (a negative size is fatal).
  void Size(int iSize);

  void Append(void* iElem) { _items.push_back(iElem); }
  void Append(const QAXRawCollPV& iOther);
  // Before position iPos; Size()+1 appends.
  void InsertAt(int iPos, void* iElem);

  // Position of the first iElem at or after iFrom, or 0.
  int Locate(void* iElem, int iFrom = 1) const;
  int NbOccur(void* iElem) const;

  // Sorts by iCompare (negative, zero, positive), not stable. A comparator that is not a strict
  // order gives some order of the same elements, never a crash.
  void QuickSort(int (*iCompare)(void*, void*));

  // Removes every element that iOther holds; answers the count removed.
  int Remove(const QAXRawCollPV& iOther);
  void RemoveAll(int iMode = 0); // the mode (keep or free the room) has no visible effect
  int RemoveNulls();             // answers the count removed
  void RemovePosition(int iPos, int iCount = 1);
  int RemoveValue(void* iElem); // the first iElem: 1 removed, 0 none
  void Swap(int iPos1, int iPos2);

  // Copies up to iMax elements into ioArray; answers the count copied.
  int FillArray(void** ioArray, int iMax) const;

  // Appends to oResult, in iFirst's order, each element of iFirst that iSecond holds.
  static void Intersection(const QAXRawCollPV& iFirst, const QAXRawCollPV& iSecond,
                           QAXRawCollPV& oResult);

private:
  std::vector<void*> _items;
};
