// The resolution of family members and the preparation of a document to instantiate. Until
// these are built they answer E_NOTIMPL, so that callers take their failure path.
#include "QAXCatalogDescriptionPrivateExt.h"

HRESULT QAXCatalogDescriptionPrivateExt::ResolvedDocumentFromDesignTable(int) {
  return E_NOTIMPL;
}

HRESULT QAXCatalogDescriptionPrivateExt::UpdatePreviewFromPointedDocument() {
  return E_NOTIMPL;
}

HRESULT QAXCatalogDescriptionPrivateExt::PrepareDocument(int, QAXDocument*& oDocument,
                                                         unsigned char& oAlreadyLoaded,
                                                         QAXUnicodeString&, QAXUnicodeString&) {
  oDocument = nullptr;
  oAlreadyLoaded = 0;
  return E_NOTIMPL;
}

HRESULT QAXCatalogDescriptionPrivateExt::PrepareDocumentForLoad(int, int, QAXDocument*& oDocument,
                                                                unsigned char& oAlreadyLoaded,
                                                                QAXUnicodeString&,
                                                                QAXUnicodeString&) {
  oDocument = nullptr;
  oAlreadyLoaded = 0;
  return E_NOTIMPL;
}

HRESULT QAXCatalogDescriptionPrivateExt::ResolveDescription(int) {
  return E_NOTIMPL;
}

HRESULT QAXCatalogDescriptionPrivateExt::UpdateFromDesignTable() {
  return E_NOTIMPL;
}

HRESULT QAXCatalogDescriptionPrivateExt::ResolveFromDesignTable(QAXICatalogFamily*&) {
  return E_NOTIMPL;
}
