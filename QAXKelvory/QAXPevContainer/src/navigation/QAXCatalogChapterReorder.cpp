/*
 * Keeps two orderings in step: the caller's list of children and the feature list stored in the
 * chapter's model. Move and Sort translate child positions into stored ones through StoredList,
 * change the model first and then the caller's list. Once both are done, Notify tells the session.
 * Sort orders by alias alone, and the chosen criterion decides just the direction.
 */
#include "QAXCatalogChapterReorder.h"

#include <utility>
#include <vector>

#include "QAXCatalogChapterExt.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXIModelEvents.h"
#include "QAXIRedrawEvent.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXModify.h"
#include "QAXSysAssert.h"

namespace {

// The chapter's stored list, or nothing.
class StoredList {
public:
  // Without attribute access the key stays null, which IsValid reports. The other methods use the
  // access and key unchecked, so IsValid has to be asked first.
  StoredList(QAXBaseUnknown* iChapter, const QAXUnicodeString& iName) : _access(iChapter) {
    if (!!_access)
      _key = _access->GetAttrKey(iName.ToUTF8().c_str());
  }
  ~StoredList() {
    if (_key)
      _key->Release();
  }
  // The destructor releases the key, so a copy would release it a second time.
  StoredList(const StoredList&) = delete;
  StoredList& operator=(const StoredList&) = delete;

  bool IsValid() const { return _key != nullptr; }

  // Position of iElement's feature in the stored list, 0 when not stored.
  int PositionOf(QAXBaseUnknown* iElement) const {
    if (!iElement)
      return 0;
    // Implementation objects are compared, not the pointers given, because one feature can be
    // reached through different interface pointers.
    QAXBaseUnknown* impl = iElement->GetImpl();
    const int size = _access->GetListSize(_key);
    for (int i = 1; i <= size; ++i) {
      QAXISpecObject* feature = _access->GetSpecObject(_key, i);
      const bool same = feature && feature->GetImpl() == impl;
      if (feature)
        feature->Release();
      if (same)
        return i;
    }
    return 0;
  }

  // The model's move within the list: before iTo + 1 when iFrom < iTo, before iTo otherwise.
  HRESULT MoveValue(int iFrom, int iTo) { return _access->MoveValue(_key, iFrom, iTo); }

  // Exchanges two stored positions with two moves: the first feature before the second, then
  // the second before the first one's former place.
  void Exchange(int iFirst, int iSecond) {
    if (iFirst == iSecond)
      return;
    if (iFirst > iSecond)
      std::swap(iFirst, iSecond);
    // For A B C D and positions 1 and 4, the first move (1 to 3) gives B C A D and the second (4
    // to 1) gives D B C A. Neighbours need just the second move.
    if (iSecond - 1 != iFirst)
      MoveValue(iFirst, iSecond - 1);
    MoveValue(iSecond, iFirst);
  }

private:
  QAXISpecAttrAccess_var _access;
  QAXISpecAttrKey* _key = nullptr;
};

// A chapter that does not offer the interface is passed over quietly, while a successful query
// that yields no pointer is a fatal error.
void ResetKeywordCacheOf(QAXBaseUnknown* iChapter) {
  void* found = nullptr;
  const HRESULT hr = iChapter->QueryInterface(IID_QAXICatalogChapter, &found);
  if (SUCCEEDED(hr) && !found)
    QAXFatalError("AssertionFailed:chapter", __FILE__, __LINE__);
  if (!found)
    return;
  auto* chapter = static_cast<QAXICatalogChapter*>(found);
  ResetChapterKeywordCache(chapter);
  chapter->Release();
}

} // namespace

// The criteria array is kept by pointer, not copied, so it must outlive this object.
QAXCatalogChapterReorder::QAXCatalogChapterReorder(QAXBaseUnknown* iChapter,
                                                   const QAXUnicodeString& iListName,
                                                   const Criterion* iCriteria, int iCriteriaCount)
    : _chapter(iChapter), _listName(iListName), _criteria(iCriteria),
      _criteriaCount(iCriteriaCount) {}

// Either interface may be absent, in which case that step is skipped.
void QAXCatalogChapterReorder::Notify() {
  QAXIModelEvents_var events(_chapter);
  if (!!events) {
    QAXModify* modify = new QAXModify(_chapter->GetImpl(), IID_QAXBaseUnknown);
    events->Dispatch(*modify);
    modify->Release();
  }
  QAXIRedrawEvent_var redraw(_chapter);
  if (!!redraw)
    redraw->Redraw();
}

HRESULT QAXCatalogChapterReorder::Move(int iFrom, int iTo, QAXListValQAXBaseUnknown_var& ioChildren,
                                       bool iResetKeywordCache) {
  if (iFrom == iTo)
    return S_OK;
  StoredList stored(_chapter, _listName);
  if (!stored.IsValid())
    return E_FAIL;
  const int size = ioChildren.Size();
  if (iFrom < 1 || iFrom > size || iTo < 1 || iTo > size)
    return E_FAIL;
  // The caller's positions name children; the model moves the stored positions of their
  // features, which differ where the children leave stored elements out.
  const int storedFrom = stored.PositionOf(ioChildren[iFrom]);
  const int storedTo = stored.PositionOf(ioChildren[iTo]);
  // The model moves first, so a refusal leaves the caller's list as it was.
  if (!storedFrom || !storedTo || FAILED(stored.MoveValue(storedFrom, storedTo)))
    return E_FAIL;
  QAXBaseUnknown_var moved = ioChildren[iFrom];
  // The target counts after the removal: moving 1 to 3 in A B C leaves B C, then puts A third.
  // This matches what MoveValue does in the stored list.
  ioChildren.RemovePosition(iFrom);
  ioChildren.InsertAt(iTo, moved);
  if (iResetKeywordCache)
    ResetKeywordCacheOf(_chapter);
  // Sent last, so receivers find both lists in the new order and a requested cache reset already
  // done.
  Notify();
  return S_OK;
}

HRESULT QAXCatalogChapterReorder::GetSortCriteria(QAXListValQAXUnicodeString& oCriteria) const {
  oCriteria.RemoveAll();
  for (int i = 0; i < _criteriaCount; ++i)
    oCriteria.Append(QAXUnicodeString(_criteria[i].name));
  return S_OK;
}

HRESULT QAXCatalogChapterReorder::Sort(const QAXUnicodeString& iCriterion,
                                       QAXListValQAXBaseUnknown_var& ioChildren) {
  const int n = ioChildren.Size();
  if (n == 0)
    return S_OK;
  const Criterion* criterion = nullptr;
  for (int i = 0; i < _criteriaCount && !criterion; ++i)
    if (iCriterion.Compare(QAXUnicodeString(_criteria[i].name)) == QAXUnicodeString::Identical)
      criterion = &_criteria[i];
  if (!criterion)
    return E_FAIL;
  // Aliases are read before the first exchange, so a child without one ends the sort with nothing
  // moved. The key of child i is keys[i - 1].
  std::vector<QAXUnicodeString> keys;
  keys.reserve(n);
  for (int i = 1; i <= n; ++i) {
    QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(ioChildren[i]));
    if (!alias)
      return E_FAIL;
    keys.push_back(alias->GetAlias());
  }
  StoredList stored(_chapter, _listName);
  // Selection sort: the order it leaves equal keys in is part of the result.
  for (int i = 1; i < n; ++i) {
    int kept = i;
    for (int j = i + 1; j <= n; ++j) {
      const QAXUnicodeString& key = keys[j - 1];
      const QAXUnicodeString& best = keys[kept - 1];
      // The strict comparison keeps the earliest of equal keys, yet the exchange can still reverse
      // equals: b1 b2 a, with b1 and b2 sharing an alias, becomes a b2 b1.
      if (criterion->descending ? key > best : key < best)
        kept = j;
    }
    if (kept == i)
      continue;
    if (stored.IsValid()) {
      // Positions are looked up again at each step because earlier exchanges have moved features
      // in the stored list.
      const int first = stored.PositionOf(ioChildren[i]);
      const int second = stored.PositionOf(ioChildren[kept]);
      if (first && second)
        stored.Exchange(first, second);
    }
    // Children and keys are swapped together, or later comparisons would use the wrong child's
    // alias.
    ioChildren.Swap(i, kept);
    std::swap(keys[i - 1], keys[kept - 1]);
  }
  Notify();
  return S_OK;
}
