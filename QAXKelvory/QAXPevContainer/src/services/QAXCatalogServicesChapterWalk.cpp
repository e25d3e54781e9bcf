/*
 * Collects end chapters by a depth-first recursion in which a call gathers its own result list and
 * then appends it to its caller's. Two containers keyed by implementation pointer steer it: the
 * set of chapters on the current path stops cycles, and the map of finished chapters replays
 * complete results. A cut flag travels back up through the callers, so that a result shortened by
 * a cycle stays out of the map.
 */
#include "QAXCatalogServicesChapterWalk.h"

#include <memory>

#include "../../../QAXJomEditor/src/QAXCatalogInternalServices.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXICatalogDescription.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"

namespace {

HRESULT SubChapterOf(QAXICatalogDescription* iDescription, QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  return GetSubChapter(iDescription, oChapter);
}

} // namespace

QAXCatalogServicesChapterWalk::QAXCatalogServicesChapterWalk(bool iIntoEndChapters)
    : _intoEndChapters(iIntoEndChapters) {}

HRESULT QAXCatalogServicesChapterWalk::Run(QAXICatalogChapter* iChapter,
                                           std::vector<QAXICatalogChapter_var>& ioEndChapters) {
  if (!iChapter)
    return E_FAIL;
  bool cut = false;
  Visit(iChapter, ioEndChapters, cut);
  return S_OK;
}

void QAXCatalogServicesChapterWalk::Visit(QAXICatalogChapter* iChapter,
                                          std::vector<QAXICatalogChapter_var>& ioEndChapters,
                                          bool& ioCut) {
  QAXBaseUnknown* impl = iChapter->GetImpl();
  if (auto done = _done.find(impl); done != _done.end()) {
    ioEndChapters.insert(ioEndChapters.end(), done->second.begin(), done->second.end());
    return;
  }
  // With A leading to B and B back to A, the inner visit of A only raises the flag. It reaches B
  // and then the outer A, and neither is kept.
  if (_onPath.count(impl)) {
    ioCut = true;
    return;
  }
  _onPath.insert(impl);
  // A separate list is needed because ioEndChapters may already hold the results of siblings,
  // which must not enter this chapter's map entry.
  std::vector<QAXICatalogChapter_var> found;
  bool cut = false;
  const bool isEnd = iChapter->IsEndChapter() != 0;
  if (isEnd)
    found.emplace_back(iChapter);
  if (!isEnd || _intoEndChapters) {
    QAXListValQAXICatalogDescription_var* descriptions = nullptr;
    const HRESULT hr = iChapter->ListDescriptions(descriptions);
    // Owned before the result is tested, so a list handed out along with a failure is deleted too.
    std::unique_ptr<QAXListValQAXICatalogDescription_var> owned(descriptions);
    for (int i = 1; SUCCEEDED(hr) && descriptions && i <= descriptions->Size(); ++i) {
      QAXICatalogChapter* sub = nullptr;
      if (FAILED(SubChapterOf((*descriptions)[i], sub)) || !sub)
        continue;
      Visit(sub, found, cut);
      sub->Release();
    }
  }
  _onPath.erase(impl);
  ioCut = ioCut || cut;
  // Appending must come before the map entry is made, since that moves the list away.
  ioEndChapters.insert(ioEndChapters.end(), found.begin(), found.end());
  // Only a part of the walk that met no cycle is the same along every path.
  if (!cut)
    _done.emplace(impl, std::move(found));
}

HRESULT GetEndChapters(QAXICatalogChapter* iChapter, QAXListValQAXICatalogChapter_var& ioChapters) {
  if (!iChapter)
    return E_FAIL;
  std::vector<QAXICatalogChapter_var> endChapters;
  QAXCatalogServicesChapterWalk walk(false);
  HRESULT hr = walk.Run(iChapter, endChapters);
  for (const QAXICatalogChapter_var& chapter : endChapters)
    ioChapters.Append(chapter);
  return SUCCEEDED(hr) ? S_OK : hr;
}
