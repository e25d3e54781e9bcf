/*
 * Turns a walk over descriptions into a walk over distinct sub-chapters. Submit reads the
 * sub-chapter behind the pointed description, filters it through the shared hash table and offers
 * it to the caller's visitor, whose S_OK puts it in the next level's list. SetCurrent must have
 * supplied that list before a sub-chapter is accepted.
 */
#include "QAXPevRecChapterVisitor.h"

#include "QAXICatalogDescription.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXPevPntdChapterVisitor.h"
#include "QAXSysAssert.h"
#include "QAXSysSimpleHashTable.h"

QAXPevRecChapterVisitor::QAXPevRecChapterVisitor(QAXPevPntdChapterVisitor& iVisitor,
                                                 QAXSysSimpleHashTable& iMet)
    : _pVisitor(&iVisitor), _pHTableOfNewSubChapter(&iMet) {}

QAXPevRecChapterVisitor::~QAXPevRecChapterVisitor() = default;

bool QAXPevRecChapterVisitor::AcceptsMore() const {
  if (!_pVisitor)
    QAXFatalError("AssertionFailed:_pVisitor", __FILE__, __LINE__);
  return _pVisitor->AcceptsMore();
}

HRESULT QAXPevRecChapterVisitor::Submit(QAXISpecObject& iPointingSpecObj, QAXISpecAttrAccess&,
                                        QAXISpecAttrKey&, QAXISpecObject& iPointedSpecObj) {
  HRESULT hr = S_OK;
  QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(&iPointingSpecObj));
  if (!chapter)
    hr = E_NOINTERFACE;
  QAXCheck(SUCCEEDED(hr));
  QAXICatalogDescription_var description;
  if (SUCCEEDED(hr)) {
    description = static_cast<QAXBaseUnknown*>(&iPointedSpecObj);
    if (!description)
      hr = E_NOINTERFACE;
    QAXCheck(SUCCEEDED(hr));
  }
  QAXICatalogChapter_var subChapter;
  if (SUCCEEDED(hr)) {
    QAXICatalogChapter* found = nullptr;
    // A description without a sub-chapter, or whose read fails, leaves subChapter null, and Submit
    // then ends with S_OK.
    if (SUCCEEDED(description->GetSubChapter(found)) && found) {
      subChapter = found;
      found->Release();
    }
  }
  if (!_pHTableOfNewSubChapter || !_pVisitor)
    QAXFatalError("AssertionFailed:_pHTableOfNewSubChapter!=NULL && _pVisitor != NULL", __FILE__,
                  __LINE__);
  if (FAILED(hr) || !subChapter)
    return hr;
  // The key is the implementation object, so a sub-chapter reached through two descriptions counts
  // once. It is entered before the offer, so a refused one is not offered again.
  if (!_pHTableOfNewSubChapter->Insert(subChapter->GetImpl()))
    return S_OK; // met before: offered once only
  HRESULT answer = _pVisitor->Submit(*chapter, *description, *subChapter);
  if (answer == S_OK) {
    if (!_pListOfNewSubChapter)
      QAXFatalError("AssertionFailed:_pListOfNewSubChapter!=NULL", __FILE__, __LINE__);
    _pListOfNewSubChapter->Append(subChapter);
    return S_OK;
  }
  // A refusal becomes S_OK so that it does not look like a failure to the walk.
  return answer == S_FALSE ? S_OK : answer;
}

void QAXPevRecChapterVisitor::SetCurrent(QAXICatalogChapter* iChapter,
                                         QAXListValQAXICatalogChapter_var* iNextLevel) {
  _currentChapter = iChapter;
  _pListOfNewSubChapter = iNextLevel;
}
