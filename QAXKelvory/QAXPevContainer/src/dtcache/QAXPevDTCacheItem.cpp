/*
 * Finds the numbers of four known columns in a table's column names and answers later questions
 * from them. FindKWNameColNum has to run before a number is read or a row is searched, which
 * CheckComputed enforces. The static functions serve the hash table of the cache: they accept an
 * entry or a bare path, told apart by the probe address in _pPathCriteria, which all entries
 * share.
 */
#include "QAXPevDTCacheItem.h"

#include <system_error>

#include "QAXIDesignTable.h"
#include "QAXIFepSheet.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXPevNames.h"
#include "QAXSysAssert.h"

const QAXUnicodeString* QAXPevDTCacheItem::_pPathCriteria = nullptr;

QAXPevDTCacheItem::QAXPevDTCacheItem(const QAXUnicodeString& iSourcePath, QAXIDesignTable&)
    : _sourcePath(iSourcePath) {}

QAXPevDTCacheItem::~QAXPevDTCacheItem() = default;

void QAXPevDTCacheItem::FindKWNameColNum(QAXIDesignTable& iTable) {
  // -2 means not computed and -1 computed but absent, so a table without column names is not tried
  // again.
  if (_PartNumberColNum != -2)
    return;
  _PartNumberColNum = _PartNameColNum = _ResolveDescrColNum = _NameDescrColNum = -1;
  const QAXListValQAXUnicodeString* names = iTable.GetColumnNames();
  if (!names)
    return;
  struct Wanted {
    const QAXUnicodeString& name;
    int& number;
  };
  Wanted wanted[] = {{strPevPartNumber, _PartNumberColNum},
                     {strPevPartName, _PartNameColNum},
                     {strPevResolveDescription, _ResolveDescrColNum},
                     {strPevName, _NameDescrColNum}};
  auto anyMissing = [&] {
    for (const Wanted& w : wanted)
      if (w.number < 0)
        return true;
    return false;
  };
  // The first match wins and the walk stops once all four are found. With the names "Name",
  // "PartNumber", "Name" the result is Name 1 and PartNumber 2; the third column changes nothing
  // and the other two numbers stay -1.
  for (int i = 1; i <= names->Size() && anyMissing(); ++i)
    for (Wanted& w : wanted)
      if (w.number < 0 && (*names)[i] == w.name)
        w.number = i;
}

void QAXPevDTCacheItem::CheckComputed() const {
  // Testing one number is enough, because FindKWNameColNum moves all four away from the initial
  // state together.
  if (_PartNumberColNum == -2)
    QAXFatalError("AssertionFailed:_PartNumberColNum != -2", __FILE__, __LINE__);
}

int QAXPevDTCacheItem::GetPartNumberColNum() const {
  CheckComputed();
  return _PartNumberColNum;
}

int QAXPevDTCacheItem::GetPartNameColNum() const {
  CheckComputed();
  return _PartNameColNum;
}

int QAXPevDTCacheItem::GetResolveDescrColNum() const {
  CheckComputed();
  return _ResolveDescrColNum;
}

int QAXPevDTCacheItem::GetNameDescrColNum() const {
  CheckComputed();
  return _NameDescrColNum;
}

int QAXPevDTCacheItem::FindPartNumberRow(QAXIDesignTable& iTable,
                                         const QAXUnicodeString& iPartNumber) {
  CheckComputed();
  if (_PartNumberColNum < 1)
    return 0;
  QAXIFepSheet* sheet = iTable.GetSheet();
  if (!sheet)
    return 0;
  // The sheet keeps a lookup of the column, made once per read of its file and shared by every
  // table of that file.
  sheet->IndexColumn(_PartNumberColNum);
  // Relies on IndexColumn having been called for the same column just before.
  const int row = sheet->FindRow(_PartNumberColNum, iPartNumber);
  sheet->Release();
  return row;
}

const QAXUnicodeString* QAXPevDTCacheItem::GetPathCriteriaAddr() {
  return _pPathCriteria;
}

void QAXPevDTCacheItem::SetPathCriteriaAddr(const QAXUnicodeString* iPath) {
  _pPathCriteria = iPath;
}

const QAXUnicodeString& QAXPevDTCacheItem::GetPathOrCriteria(void* iObject) {
  if (!iObject)
    QAXFatalError("AssertionFailed:ipObj1 != NULL", __FILE__, __LINE__);
  // The address has to be compared before the cast: a path read as an entry would be read at the
  // wrong place.
  if (iObject == _pPathCriteria)
    return *static_cast<const QAXUnicodeString*>(iObject);
  return static_cast<QAXPevDTCacheItem*>(iObject)->_sourcePath;
}

unsigned int QAXPevDTCacheItem::SimpleHashOnPath(void* iObject) {
  // An entry and a probe with the same path give the same key, which is what lets Locate find the
  // entry.
  return GetPathOrCriteria(iObject).ComputeHashKey();
}

int QAXPevDTCacheItem::SimpleCompareOnPath(void* iObject1, void* iObject2) {
  // 1 means equal, unlike the zero of a strcmp-style compare.
  return GetPathOrCriteria(iObject1) == GetPathOrCriteria(iObject2) ? 1 : 0;
}
