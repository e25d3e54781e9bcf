// The chapter's keyword operations, its keyword list and name index, and its catalog version.
#include "QAXCatalogChapterExt.h"

QAXListValQAXICatalogKeyword_var* QAXCatalogChapterExt::ListKeywords() {
  return nullptr;
}
// The caller's list pointer is not touched, so it has to hold null or a valid list before the
// call.
HRESULT QAXCatalogChapterExt::ListKeywords(QAXListValQAXICatalogKeyword_var*&) {
  return E_NOTIMPL;
}
QAXICatalogKeyword* QAXCatalogChapterExt::FindKeyword(const QAXUnicodeString&) {
  return nullptr;
}
HRESULT QAXCatalogChapterExt::FindKeyword(const QAXUnicodeString&, QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::AddKeyword(const QAXUnicodeString&, const QAXUnicodeString&,
                                         QAXICatalogKeyword*& oKeyword) {
  // Nulled ahead of the failure code, so a caller that tests just the pointer takes its failure
  // path too.
  oKeyword = nullptr;
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::AddKeyword(const QAXUnicodeString&, QAXIFepType*,
                                         QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::RemoveKeyword(QAXICatalogKeyword*) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::ImportKeywords(const QAXICatalogChapter_var&,
                                             const QAXListValQAXICatalogKeyword_var*) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::RenameKeyword(QAXICatalogKeyword*, const QAXUnicodeString&) {
  return E_NOTIMPL;
}
HRESULT QAXCatalogChapterExt::ResetKeywordCache() {
  // Just the flags change: _keywords, _index and _featureNames keep their content and the model is
  // not read here, so repeated calls are harmless. Both flags fall together because the index is
  // built over the list.
  _listValid = 0;
  _indexValid = 0;
  return S_OK;
}
int QAXCatalogChapterExt::GetCatalogVersion() {
  return _catalogVersion;
}
void QAXCatalogChapterExt::LoadKeywordList() {}
void QAXCatalogChapterExt::LoadKeywordIndex() {}
HRESULT QAXCatalogChapterExt::AddKeywordToIndex(QAXICatalogKeyword*) {
  return E_NOTIMPL;
}
void QAXCatalogChapterExt::RemoveIndexEntry(const QAXUnicodeString&, QAXICatalogKeyword*) {}
void QAXCatalogChapterExt::ClearIndex() {}
HRESULT QAXCatalogChapterExt::CheckKeywordOwner(QAXICatalogKeyword*) {
  return E_NOTIMPL;
}

// The parameter binds to a variable of exactly this pointer type, not to a temporary or a derived
// pointer. Compare with E_FAIL to single out a null chapter.
HRESULT ResetChapterKeywordCache(QAXICatalogChapter*& iChapter) {
  if (!iChapter)
    return E_FAIL;
  return E_NOTIMPL;
}
