/*
 * Default bodies that answer E_NOTIMPL and leave every output as the caller passed it. No overload
 * calls another, so an extension that overrides one form of a name still answers E_NOTIMPL through
 * the other.
 */
#include "QAXECatalogResolvedDocument.h"

QAXECatalogResolvedDocument::QAXECatalogResolvedDocument() = default;

QAXECatalogResolvedDocument::~QAXECatalogResolvedDocument() = default;

// The caller's pointer is not set to null here, so it needs a value before the call if it is read
// afterwards.
HRESULT QAXECatalogResolvedDocument::GetListOfParmPublishers(const QAXListPtrQAXDocument*,
                                                             QAXListValQAXBaseUnknown_var*&) {
  return E_NOTIMPL;
}

HRESULT QAXECatalogResolvedDocument::ComputeResolvedDocumentName(int, const QAXListPtrQAXDocument*,
                                                                 QAXIDesignTable*, int, int,
                                                                 const QAXUnicodeString&,
                                                                 QAXUnicodeString&,
                                                                 QAXUnicodeString&) {
  return E_NOTIMPL;
}

HRESULT QAXECatalogResolvedDocument::ComputeResolvedDocumentName(QAXIDesignTable*, int, int,
                                                                 const QAXUnicodeString&,
                                                                 QAXUnicodeString&) {
  return E_NOTIMPL;
}

// The message stays unchanged too, so the HRESULT alone tells that nothing was done.
HRESULT QAXECatalogResolvedDocument::UpdateResolvedDocument(QAXUnicodeString&) {
  return E_NOTIMPL;
}

HRESULT QAXECatalogResolvedDocument::UpdateResolvedDocument(int, const QAXListPtrQAXDocument*,
                                                            QAXUnicodeString&) {
  return E_NOTIMPL;
}
