/*
 * Keeps the outcome of one query and hands it out under COM ownership rules. The two constructors
 * differ only in whether the descriptions are copied or moved in, and afterwards only the preview
 * indices change. Size is the common guard: it reads 0 when there is no list, and the position and
 * preview readers test against it before the list is touched. Interfaces go out with a reference
 * the caller releases, lists as new copies the caller deletes.
 */
#include "QAXCatalogQueryResult.h"

#include <utility>

#include "QAXKelvoryRegistration.h"
#include "TIE_QAXICatalogQueryResult.h"

QAXKelvoryClassWithoutCreation(QAXCatalogQueryResult, 1, QAXBaseUnknown, "QAXnull");
QAXImplementTIE(QAXICatalogQueryResult, QAXCatalogQueryResult, 7);

QAXCatalogQueryResult::QAXCatalogQueryResult(QAXICatalogChapter* iChapter,
                                             const QAXUnicodeString& iQuery,
                                             QAXListValQAXICatalogDescription_var* iDescriptions,
                                             int iMode)
    : _chapter(iChapter), _query(iQuery), _mode(iMode) {
  // A null argument leaves _descriptions null, which Size turns into 0, so readers must go through
  // Size or test the pointer first.
  if (iDescriptions)
    _descriptions = std::make_unique<QAXListValQAXICatalogDescription_var>(*iDescriptions);
}

QAXCatalogQueryResult::QAXCatalogQueryResult(QAXICatalogChapter* iChapter,
                                             const QAXUnicodeString& iQuery,
                                             QAXListValQAXICatalogDescription_var&& iDescriptions,
                                             int iMode)
    : _chapter(iChapter), _query(iQuery),
      _descriptions(
          std::make_unique<QAXListValQAXICatalogDescription_var>(std::move(iDescriptions))),
      _mode(iMode) {}

QAXCatalogQueryResult::~QAXCatalogQueryResult() = default;

const IID& QAXCatalogQueryResult::ClassId() {
  // {22CA995F-0D58-4A30-A329-4A749827FDD4}
  static const IID clsid = {
      0x22CA995F, 0x0D58, 0x4A30, {0xA3, 0x29, 0x4A, 0x74, 0x98, 0x27, 0xFD, 0xD4}};
  return clsid;
}

QAXICatalogChapter* QAXCatalogQueryResult::GetChapter() const {
  // Must start null, because the other form leaves its argument unwritten when there is no
  // chapter.
  QAXICatalogChapter* chapter = nullptr;
  GetChapter(chapter);
  return chapter;
}

HRESULT QAXCatalogQueryResult::GetChapter(QAXICatalogChapter*& oChapter) const {
  if (!_chapter)
    return E_FAIL;
  // This reference belongs to the caller; without it, the caller's Release would drop the one
  // _chapter holds.
  _chapter->AddRef();
  oChapter = _chapter;
  return S_OK;
}

QAXUnicodeString QAXCatalogQueryResult::GetQuery() const {
  return _query;
}

int QAXCatalogQueryResult::Size() const {
  return _descriptions ? _descriptions->Size() : 0;
}

int QAXCatalogQueryResult::GetQueryMode() const {
  return _mode;
}

// Unlike the other form, an empty result gives a new empty list here, not null.
QAXListValQAXICatalogDescription_var* QAXCatalogQueryResult::AsAList() const {
  return _descriptions ? new QAXListValQAXICatalogDescription_var(*_descriptions)
                       : new QAXListValQAXICatalogDescription_var;
}

HRESULT QAXCatalogQueryResult::AsAList(QAXListValQAXICatalogDescription_var*& ioList) const {
  // The incoming list is deleted even when the call then fails, so ioList must be null or point to
  // a list made with new.
  delete ioList;
  ioList = nullptr;
  if (!Size())
    return E_FAIL;
  ioList = new QAXListValQAXICatalogDescription_var(*_descriptions);
  return S_OK;
}

QAXICatalogDescription* QAXCatalogQueryResult::DescriptionAt(int iPosition) const {
  // Positions run from 1: with 3 descriptions, 0 and 4 answer null. With no list Size is 0 and
  // every position is refused, so the dereference below is not reached.
  if (iPosition < 1 || iPosition > Size())
    return nullptr;
  QAXICatalogDescription* description = (*_descriptions)[iPosition];
  if (description)
    description->AddRef();
  return description;
}

void QAXCatalogQueryResult::SetFirstPreviewIdx(int iIndex) {
  _firstPreviewIdx = iIndex;
}

void QAXCatalogQueryResult::SetLastPreviewIdx(int iIndex) {
  _lastPreviewIdx = iIndex;
}

int QAXCatalogQueryResult::GetFirstPreviewIdx() const {
  return _firstPreviewIdx >= 1 ? _firstPreviewIdx : 1;
}

// With 5 descriptions, a stored 9 or the initial -1 reads 5. An empty result reads 0 while the
// first index still reads at least 1, so a loop from first to last does not run.
int QAXCatalogQueryResult::GetLastPreviewIdx() const {
  return _lastPreviewIdx >= 1 && _lastPreviewIdx <= Size() ? _lastPreviewIdx : Size();
}

// Looks at the stored first index only: setting just the last index leaves this 0.
unsigned char QAXCatalogQueryResult::VisuIsLimited() const {
  return _firstPreviewIdx > 0 ? 1 : 0;
}
