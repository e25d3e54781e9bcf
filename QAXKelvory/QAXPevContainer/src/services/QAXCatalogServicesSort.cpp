// Comparison, hashing, sorting and lookup over arrays of object pointers, with the process-wide
// probe keys.
#include <cstdint>
#include <cstdlib>

#include "QAXCatalogServices.h"
#include "QAXSysAssert.h"
#include "QAXSysSimpleHashTable.h"

namespace {

// The comparison in force; the C library's callbacks carry no context, so it is process-wide.
int (*_pCompareFunc)(void*, void*) = nullptr;
const QAXUnicodeString* _pNameCriteria = nullptr;
QAXISpecObject** _ppSpecObjCriteria = nullptr;

std::uintptr_t ImplAddress(void* iObj) {
  if (!iObj)
    return 0;
  return reinterpret_cast<std::uintptr_t>(static_cast<QAXBaseUnknown*>(iObj)->GetImpl());
}

// qsort hands the addresses of two stored pointers.
int SortAdapter(const void* iElem1, const void* iElem2) {
  QAXAssert(_pCompareFunc != NULL);
  return _pCompareFunc(*static_cast<void* const*>(iElem1), *static_cast<void* const*>(iElem2));
}

// bsearch hands the key itself and the address of a stored pointer.
int SearchAdapter(const void* iKey, const void* iElem) {
  QAXAssert(_pCompareFunc != NULL);
  return _pCompareFunc(const_cast<void*>(iKey), *static_cast<void* const*>(iElem));
}

// The text an argument of the by-name functions stands for: the probe's, or the object's alias.
// The alias goes into a reused text, so a comparison allocates nothing once warmed up.
const QAXUnicodeString& NameOf(void* iObj, QAXUnicodeString& ioScratch) {
  if (iObj == _pNameCriteria)
    return *_pNameCriteria;
  unsigned char fromFeatureName = 0;
  QAXCatalogServices::GetChapterAndDescAlias(*static_cast<QAXBaseUnknown*>(iObj), ioScratch,
                                             fromFeatureName);
  return ioScratch;
}

} // namespace

int QAXCatalogServices::CompareOnImpl(void* iObj1, void* iObj2) {
  const std::uintptr_t a = ImplAddress(iObj1);
  const std::uintptr_t b = ImplAddress(iObj2);
  return a < b ? -1 : (a > b ? 1 : 0);
}

int QAXCatalogServices::SimpleCompareOnImpl(void* iObj1, void* iObj2) {
  return ImplAddress(iObj1) == ImplAddress(iObj2) ? 1 : 0;
}

unsigned int QAXCatalogServices::SimpleHashOnImpl(void* iObj) {
  return QAXSimpleHashIt(reinterpret_cast<void*>(ImplAddress(iObj)));
}

int QAXCatalogServices::SimpleCompareDescOrChapByName(void* ipObj1, void* ipObj2) {
  if (!QAXCheck(ipObj1 != NULL && ipObj2 != NULL))
    return (!ipObj1 && !ipObj2) ? 1 : 0;
  static QAXUnicodeString scratch1;
  static QAXUnicodeString scratch2;
  const QAXUnicodeString& name1 = NameOf(ipObj1, scratch1);
  const QAXUnicodeString& name2 = NameOf(ipObj2, scratch2);
  return name1 == name2 ? 1 : 0;
}

unsigned int QAXCatalogServices::SimpleHashDescOrChapByName(void* ipObj1) {
  if (!QAXCheck(ipObj1 != NULL))
    return 0;
  static QAXUnicodeString scratch;
  return NameOf(ipObj1, scratch).ComputeHashKey();
}

void QAXCatalogServices::Sort(void**& ioArray, int iCount, int (*iCompare)(void*, void*)) {
  if (iCount <= 1)
    return;
  _pCompareFunc = iCompare;
  std::qsort(ioArray, (size_t)iCount, sizeof(void*), &SortAdapter);
}

int QAXCatalogServices::LookupOne(void**& iArray, int iCount, int (*iCompare)(void*, void*),
                                  void* iKey) {
  if (iCount < 1)
    return 0;
  _pCompareFunc = iCompare;
  void* found = std::bsearch(iKey, iArray, (size_t)iCount, sizeof(void*), &SearchAdapter);
  return found ? (int)(static_cast<void**>(found) - iArray) + 1 : 0;
}

void QAXCatalogServices::LookupAll(void**& iArray, int iCount, int (*iCompare)(void*, void*),
                                   void* iKey, int* opFirstPos, int* opLastPos) {
  if (!QAXCheck(opFirstPos != NULL || opLastPos != NULL))
    return;
  const int found = LookupOne(iArray, iCount, iCompare, iKey);
  if (opFirstPos) {
    int first = found;
    while (first > 1 && iCompare(iKey, iArray[first - 2]) == 0)
      --first;
    *opFirstPos = first;
  }
  if (opLastPos) {
    int last = found;
    while (last && last < iCount && iCompare(iKey, iArray[last]) == 0)
      ++last;
    *opLastPos = last;
  }
}

const QAXUnicodeString* QAXCatalogServices::GetNameCriteriaAddr() {
  return _pNameCriteria;
}

void QAXCatalogServices::SetNameCriteriaAddr(const QAXUnicodeString* iName) {
  _pNameCriteria = iName;
}

QAXISpecObject** QAXCatalogServices::GetSpecObjPtrCriteria() {
  return _ppSpecObjCriteria;
}

void QAXCatalogServices::SetSpecObjPtrCriteria(QAXISpecObject** iFeature) {
  _ppSpecObjCriteria = iFeature;
}
