// Typed list of pointers to pointing-relation records, positions 1..Size(). Owns no record:
// whoever fills it (QAXPevPntngAttrAccessListFiller) deletes the records. Every operation is the
// platform's raw pointer list's.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXRawCollPV.h"

// The declaration is enough here: the list stores and casts addresses and does not look inside a
// record.
class QAXPevPntngAttrAccess;

// Gives the untyped base a typed face, with the casts kept in one place. The calls name
// QAXRawCollPV explicitly because the methods here hide the base's methods of the same name;
// without the qualifier, Append or Size would call itself without end.
class ExportedByQAXKelvory QAXListPtrQAXPevPntngAttrAccess : public QAXRawCollPV {
public:
  using Element = QAXPevPntngAttrAccess*;

  QAXListPtrQAXPevPntngAttrAccess() = default;
  explicit QAXListPtrQAXPevPntngAttrAccess(int iInitAlloc) : QAXRawCollPV(iInitAlloc) {}
  QAXListPtrQAXPevPntngAttrAccess(const QAXListPtrQAXPevPntngAttrAccess&) = default;
  QAXListPtrQAXPevPntngAttrAccess& operator=(const QAXListPtrQAXPevPntngAttrAccess&) = default;
  ~QAXListPtrQAXPevPntngAttrAccess() = default;

  bool operator==(const QAXListPtrQAXPevPntngAttrAccess& iOther) const {
    return QAXRawCollPV::operator==(iOther);
  }
  bool operator!=(const QAXListPtrQAXPevPntngAttrAccess& iOther) const {
    return QAXRawCollPV::operator!=(iOther);
  }
  // Returns the stored slot itself, so assigning through it replaces the pointer in the list. A
  // static_cast cannot turn a void*& into an Element&, hence the reinterpret_cast.
  Element& operator[](int iPos) {
    return reinterpret_cast<Element&>(QAXRawCollPV::operator[](iPos));
  }
  // Returns a copy of the pointer: a const list keeps its slots, though the record reached through
  // it can still be changed.
  Element operator[](int iPos) const {
    return static_cast<Element>(QAXRawCollPV::operator[](iPos));
  }

  void Append(Element iRecord) { QAXRawCollPV::Append(iRecord); }
  void Append(const QAXListPtrQAXPevPntngAttrAccess& iList) { QAXRawCollPV::Append(iList); }
  void InsertAt(int iPos, Element iRecord) { QAXRawCollPV::InsertAt(iPos, iRecord); }
  // The base sees only void pointers, so a record is matched by its address, not by its content;
  // the same goes for NbOccur and RemoveValue.
  int Locate(Element iRecord, int iFrom = 1) const { return QAXRawCollPV::Locate(iRecord, iFrom); }
  int NbOccur(Element iRecord) const { return QAXRawCollPV::NbOccur(iRecord); }
  // iCompare receives two records.
  void QuickSort(int (*iCompare)(void*, void*)) { QAXRawCollPV::QuickSort(iCompare); }
  int Remove(const QAXListPtrQAXPevPntngAttrAccess& iList) { return QAXRawCollPV::Remove(iList); }
  void RemoveAll(int iMode = 0) { QAXRawCollPV::RemoveAll(iMode); }
  int RemoveNulls() { return QAXRawCollPV::RemoveNulls(); }
  void RemovePosition(int iPos, int iCount = 1) { QAXRawCollPV::RemovePosition(iPos, iCount); }
  int RemoveValue(Element iRecord) { return QAXRawCollPV::RemoveValue(iRecord); }
  int Size() const { return QAXRawCollPV::Size(); }
  void Size(int iSize) { QAXRawCollPV::Size(iSize); }
  void Swap(int iPos1, int iPos2) { QAXRawCollPV::Swap(iPos1, iPos2); }
  // The caller provides the array, with room for iMax pointers.
  int FillArray(Element* ioArray, int iMax) const {
    return QAXRawCollPV::FillArray(reinterpret_cast<void**>(ioArray), iMax);
  }
  static void Intersection(const QAXListPtrQAXPevPntngAttrAccess& iFirst,
                           const QAXListPtrQAXPevPntngAttrAccess& iSecond,
                           QAXListPtrQAXPevPntngAttrAccess& oResult) {
    QAXRawCollPV::Intersection(iFirst, iSecond, oResult);
  }
};
