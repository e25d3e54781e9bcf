/*
 * Default bodies for an extension to override one by one: each answers E_NOTIMPL without touching
 * its arguments.
 */
#include "QAXECatalogNewFromDocument.h"

QAXECatalogNewFromDocument::QAXECatalogNewFromDocument() = default;

QAXECatalogNewFromDocument::~QAXECatalogNewFromDocument() = default;

HRESULT QAXECatalogNewFromDocument::GetNewFromMode(QAXICatalogDescription*, int&) {
  return E_NOTIMPL;
}

// oDocIds keeps what the caller put in it, so after E_NOTIMPL its content says nothing about which
// documents to copy.
HRESULT QAXECatalogNewFromDocument::FilterDocumentsToCopy(QAXICatalogDescription*,
                                                          const QAXListPtrQAXIDocId&,
                                                          QAXListPtrQAXIDocId&) {
  return E_NOTIMPL;
}

HRESULT QAXECatalogNewFromDocument::FilterPathsToCopy(QAXICatalogDescription*,
                                                      const QAXListValQAXUnicodeString&,
                                                      QAXListValQAXUnicodeString&) {
  return E_NOTIMPL;
}
