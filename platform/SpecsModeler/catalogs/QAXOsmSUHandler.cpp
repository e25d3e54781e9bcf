/*
 * Reaches a catalog start-up by name through a container, either to create a feature from it or to
 * hand it out. Both methods go through FindStartUp, which finds the container's implementation,
 * has it open the catalog and looks up the type. The handler keeps just the two names, so each
 * call repeats the lookup and can be given a different container.
 */
#include "QAXOsmSUHandler.h"

#include "QAXSpecCatalog.h"
#include "QAXSpecContainer.h"
#include "QAXSpecFeature.h"
#include "QAXSpecInstances.h"

namespace {
QAXSpecFeature* FindStartUp(const QAXBaseUnknown_var& iContainer, const QAXUnicodeString& iCatalog,
                            const QAXString& iType, QAXSpecContainer*& oContainer) {
  QAXBaseUnknown* raw = iContainer;
  // The cast is made on the implementation object, as the caller may hold another interface of it;
  // a null result means it is no feature container.
  oContainer = raw ? dynamic_cast<QAXSpecContainer*>(raw->GetImpl()) : nullptr;
  if (!oContainer || oContainer->IsDead())
    return nullptr;
  QAXSpecCatalog* catalog = oContainer->OpenCatalog(iCatalog.ToUTF8());
  return catalog ? catalog->FindStartUp(iType.Str()) : nullptr;
}
} // namespace

QAXOsmSUHandler::QAXOsmSUHandler(const QAXString& iStartUpType, const char*,
                                 const QAXUnicodeString& iCatalogName, int)
    : _type(iStartUpType), _catalog(iCatalogName) {}

HRESULT QAXOsmSUHandler::Instanciate(QAXISpecObject_var& oFeature,
                                     const QAXBaseUnknown_var& iContainer,
                                     const QAXUnicodeString& iName) {
  oFeature = NULL_var;
  QAXSpecContainer* container = nullptr;
  QAXSpecFeature* su = FindStartUp(iContainer, _catalog, _type, container);
  if (!su)
    return E_FAIL;
  QAXSpecFeature* f = qax::spec::Instantiate(su, iName, container, true);
  if (!f)
    return E_FAIL;
  oFeature = static_cast<QAXISpecObject*>(f);
  // The var holds its own reference by now, so the one that came with the new feature is given up.
  f->Release();
  return S_OK;
}

HRESULT QAXOsmSUHandler::RetrieveSU(QAXISpecObject_var& oStartUp,
                                    const QAXBaseUnknown_var& iContainer) {
  oStartUp = NULL_var;
  QAXSpecContainer* container = nullptr;
  QAXSpecFeature* su = FindStartUp(iContainer, _catalog, _type, container);
  if (!su)
    return E_FAIL;
  // No Release here, unlike in Instanciate: the start-up found is borrowed from the catalog, which
  // keeps its reference.
  oStartUp = static_cast<QAXISpecObject*>(su);
  return S_OK;
}
