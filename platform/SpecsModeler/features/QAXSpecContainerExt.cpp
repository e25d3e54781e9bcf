/*
 * Gives containers catalog opening, link naming and removal, as a code extension on
 * "QAXContainer". The methods first ask Container() for the live object behind the extension and
 * then leave the work to it or to the shared link and removal functions. The extension itself
 * keeps no state of its own here.
 */
#include "QAXSpecContainerExt.h"

#include "LifeCycleObject.h"
#include "QAXDictionaryMacros.h"
#include "QAXICatalogManager.h"
#include "QAXILinkableObject.h"
#include "QAXLinkNameServices.h"
#include "QAXSpecCatalog.h"
#include "QAXSpecComponents.h"
#include "QAXSpecContainer.h"
#include "QAXSpecRemoval.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QAXICatalogManager.h"
#include "TIE_QAXILinkableObject.h"

QAXImplementClass(QAXSpecContainerExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXContainer",
                  "SpecsModeler");
QAXImplementTIE(QAXICatalogManager, QAXSpecContainerExt, 7);
QAXImplementTIE(QAXILinkableObject, QAXSpecContainerExt, 7);
QAXImplementTIE(LifeCycleObject, QAXSpecContainerExt, 7);
// An interface needs its TIE above and its row here; the row is how the dictionary leads from
// "QAXContainer" to this class.
QAXDictionaryRow(QAXSpecContainerExt, QAXICatalogManager, TIE, nullptr);
QAXDictionaryRow(QAXSpecContainerExt, QAXILinkableObject, TIE, nullptr);
QAXDictionaryRow(QAXSpecContainerExt, LifeCycleObject, TIE, nullptr);

QAXSpecContainerExt::~QAXSpecContainerExt() = default;

// Null when the extended object is of another class or already dead, so callers have a single test
// to make.
QAXSpecContainer* QAXSpecContainerExt::Container() {
  auto* c = dynamic_cast<QAXSpecContainer*>(GetImpl());
  return c && !c->IsDead() ? c : nullptr;
}

HRESULT QAXSpecContainerExt::OpenCatalog(const QAXUnicodeString& iName, const IID& iIID,
                                         void** oCatalog) {
  if (!oCatalog)
    return E_INVALIDARG;
  *oCatalog = nullptr;
  QAXSpecContainer* c = Container();
  QAXSpecCatalog* catalog = c ? c->OpenCatalog(iName.ToUTF8()) : nullptr;
  if (!catalog)
    return E_FAIL;
  // Container's OpenCatalog adds no reference; the caller's comes from this QueryInterface. If the
  // interface is not answered, the catalog still stays open in the container.
  return SUCCEEDED(catalog->QueryInterface(iIID, oCatalog)) ? S_OK : E_FAIL;
}

HRESULT QAXSpecContainerExt::OpenCatalog(const QAXUnicodeString& iName, const char* iInterfaceName,
                                         void** oCatalog) {
  if (!oCatalog)
    return E_INVALIDARG;
  *oCatalog = nullptr;
  const QAXMetaClass* meta = nullptr;
  IID iid{};
  // An unknown interface name fails here, before a catalog is opened.
  if (FAILED(QAXMetaClass::QueryMetaObject(iInterfaceName, meta, iid)))
    return E_FAIL;
  return OpenCatalog(iName, iid, oCatalog);
}

QAXDocument* QAXSpecContainerExt::GetDocument() {
  QAXSpecContainer* c = Container();
  return c ? c->Document() : nullptr;
}

HRESULT QAXSpecContainerExt::GetLinkName(_SEQUENCE_octet& oName, int) {
  QAXSpecContainer* c = Container();
  if (!c)
    return E_FAIL;
  // Container 7 gets the target "C7". LinkTarget turns such a name down, as it accepts 'F' targets
  // only.
  oName =
      qax::links::MakeInDocument(c->Document(), qax::spec::TargetField('C', c->Id()), c->Name());
  return S_OK;
}

HRESULT QAXSpecContainerExt::remove(int) {
  return qax::spec::RemoveContainer(Container());
}
