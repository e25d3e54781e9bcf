/*
 * Keeps what a link points to and hands it back through getters and setters that answer HRESULTs.
 * The description and catalog getters give the caller a reference to release; while nothing is set
 * they fail and leave the output untouched. Setting a null description, catalog or query still
 * drops the old value, though the answer is E_FAIL.
 */
#include "QAXCatalogLink.h"

#include "QAXKelvoryRegistration.h"
#include "TIE_QAXICatalogLink.h"

QAXKelvoryClassWithoutCreation(QAXCatalogLink, 1, QAXBaseUnknown, "QAXnull");
QAXImplementTIE(QAXICatalogLink, QAXCatalogLink, 6);

namespace {

// A linkable object is a component: QAXBaseUnknown is its first and only base, so its pointer is
// the component's. Only the reference count is needed here.
QAXBaseUnknown* AsComponent(const QAXILinkableObject* iObject) {
  return reinterpret_cast<QAXBaseUnknown*>(const_cast<QAXILinkableObject*>(iObject));
}

} // namespace

QAXCatalogLink::QAXCatalogLink() = default;

QAXCatalogLink::~QAXCatalogLink() {
  // The catalog is a raw pointer, so its reference is given back by hand; the description's goes
  // with its _var member.
  if (_rootPointedCatalog)
    AsComponent(_rootPointedCatalog)->Release();
}

const IID& QAXCatalogLink::ClassId() {
  // {3C157377-00CA-449A-9106-BF1F33556185}
  static const IID clsid = {
      0x3C157377, 0x00CA, 0x449A, {0x91, 0x06, 0xBF, 0x1F, 0x33, 0x55, 0x61, 0x85}};
  return clsid;
}

HRESULT QAXCatalogLink::GetPointedDescription(QAXICatalogDescription** oDescription) const {
  if (!oDescription)
    return E_INVALIDARG;
  if (!_pointedDescription)
    return E_FAIL;
  _pointedDescription->AddRef();
  *oDescription = _pointedDescription;
  return S_OK;
}

HRESULT QAXCatalogLink::GetRootPointedCatalog(QAXILinkableObject** oCatalog) const {
  if (!oCatalog)
    return E_INVALIDARG;
  if (!_rootPointedCatalog)
    return E_FAIL;
  AsComponent(_rootPointedCatalog)->AddRef();
  *oCatalog = _rootPointedCatalog;
  return S_OK;
}

HRESULT QAXCatalogLink::GetPointedCatalogDocId(QAXIDocId**) const {
  return E_FAIL;
}

HRESULT QAXCatalogLink::SetPointedDescription(const QAXICatalogDescription* iDescription) {
  // The new reference is taken before the old one goes: setting the description held again must
  // not destroy it.
  _pointedDescription = const_cast<QAXICatalogDescription*>(iDescription);
  return iDescription ? S_OK : E_FAIL;
}

HRESULT QAXCatalogLink::SetRootPointedCatalog(const QAXILinkableObject* iCatalog) {
  QAXILinkableObject* former = _rootPointedCatalog;
  _rootPointedCatalog = const_cast<QAXILinkableObject*>(iCatalog);
  // Taken before the former one is released: setting again a catalog held only here counts 1, 2, 1
  // and never reaches 0.
  if (_rootPointedCatalog)
    AsComponent(_rootPointedCatalog)->AddRef();
  if (former)
    AsComponent(former)->Release();
  return iCatalog ? S_OK : E_FAIL;
}

HRESULT QAXCatalogLink::GetPointedChapterString(QAXListValQAXUnicodeString** oPath) const {
  if (!oPath)
    return E_INVALIDARG;
  // *oPath must come in as null or a valid list. A new list becomes the caller's to delete; a
  // given one keeps its entries and the path is added after them.
  if (!*oPath)
    *oPath = new QAXListValQAXUnicodeString;
  if (_pointedChapterPath)
    (*oPath)->Append(*_pointedChapterPath);
  return S_OK;
}

HRESULT QAXCatalogLink::SetPointedChapterString(const QAXListValQAXUnicodeString* iPath) {
  auto path = std::make_unique<QAXListValQAXUnicodeString>();
  if (iPath)
    path->Append(*iPath);
  // The copy is complete before the old path is destroyed, so iPath may be the held list itself. A
  // null iPath leaves an empty path and still succeeds.
  _pointedChapterPath = std::move(path);
  return S_OK;
}

HRESULT QAXCatalogLink::GetCatalogQuery(QAXUnicodeString& oQuery) const {
  // Succeeds with an empty text when no query was set.
  oQuery = _catalogQuery;
  return S_OK;
}

HRESULT QAXCatalogLink::SetCatalogQuery(const QAXUnicodeString* iQuery) {
  if (!iQuery) {
    _catalogQuery = QAXUnicodeString();
    return E_FAIL;
  }
  _catalogQuery = *iQuery;
  return S_OK;
}

HRESULT QAXCatalogLink::GetKeywordValues(QAXListValQAXBaseUnknown_var**) const {
  // No keyword values are kept here; the output is never written.
  return E_FAIL;
}
