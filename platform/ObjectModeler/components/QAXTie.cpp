#include "QAXTie.h"

#include "QAXOmNode.h"

using qax::om::Access;
using qax::om::Node;
using qax::om::Role;

namespace qax::om {
namespace {

// The extension object of iClass on the component, made on first request; no reference added.
QAXBaseUnknown* ExtensionOf(QAXBaseUnknown* iComponent, const QAXMetaClass* iClass,
                            QAXCreateItselfFunction iCreateItself) {
  const QAXMetaClass* own = iComponent->GetMetaObject();
  if (own && own->IsClass() && own->IsAKindOf(iClass))
    return iComponent;
  Node& node = Access::EnsureNode(iComponent);
  for (const ExtensionSlot& slot : node.extensions)
    if (slot.cls == iClass)
      return slot.object;
  QAXBaseUnknown* made = iCreateItself ? iCreateItself() : nullptr;
  if (!made)
    return nullptr;
  if (!QAXCheck(!Access::NodeOf(made) || Access::NodeOf(made)->role == Role::Component)) {
    made->Release();
    return nullptr;
  }
  Node& ext = Access::EnsureNode(made);
  ext.role = Role::Extension;
  ext.component = iComponent;
  ext.meta = iClass;
  // The component's table holds it uncounted; its own count is that of its users.
  Access::Count(made) = 0;
  node.extensions.push_back({iClass, made});
  ++TheCounters().extensionsMade;
  return made;
}
} // namespace
} // namespace qax::om

QAXBaseUnknown* Tie_Link(QAXBaseUnknown* iObject, const IID& iIID) {
  if (!iObject)
    return nullptr;
  Node* node = Access::NodeOf(iObject);
  if (!node)
    return nullptr;
  for (const qax::om::AdapterSlot& slot : node->adapters)
    if (slot.iid == iIID) {
      Tie_AddRef(slot.adapter);
      return slot.adapter;
    }
  return nullptr;
}

QAXBaseUnknown* Tie_Construct(QAXBaseUnknown* iObject, const IID& iIID,
                              const QAXMetaClass* iAdapterMeta,
                              QAXCreateItselfFunction iCreateItself,
                              QAXBaseUnknown* (*iMakeAdapter)()) {
  if (!iObject || !iAdapterMeta || !iMakeAdapter)
    return nullptr;
  QAXBaseUnknown* tied = qax::om::ExtensionOf(iObject, iAdapterMeta->GetClass(), iCreateItself);
  if (!tied)
    return nullptr;
  QAXBaseUnknown* adapter = iMakeAdapter();
  Node& node = Access::EnsureNode(adapter);
  node.role = Role::Adapter;
  node.component = iObject;
  node.tied = tied;
  node.meta = iAdapterMeta;
  node.iid = iIID;
  node.kind = iAdapterMeta->GetKind();
  Access::EnsureNode(iObject).adapters.push_back({iIID, adapter});
  ++qax::om::TheCounters().adaptersMade;
  // The new adapter has one reference: it holds its component.
  iObject->AddRef();
  return adapter;
}

QAXBaseUnknown* ToCreateBOA(QAXBaseUnknown* iObject, const QAXMetaClass* iClass, const IID&,
                            QAXCreateItselfFunction iCreateItself) {
  if (!iObject || !iClass)
    return nullptr;
  QAXBaseUnknown* extension = qax::om::ExtensionOf(iObject, iClass, iCreateItself);
  if (extension)
    extension->AddRef();
  return extension;
}

ULONG Tie_AddRef(QAXBaseUnknown* iAdapter) {
  ULONG n = ++Access::Count(iAdapter);
  Node* node = Access::NodeOf(iAdapter);
  if (n == 1 && node->component)
    node->component->AddRef();
  return n;
}

ULONG Tie_Release(QAXBaseUnknown* iAdapter) {
  ULONG& count = Access::Count(iAdapter);
  if (count == 0)
    QAXFatalError("AssertionFailed:_refCount > 0", __FILE__, __LINE__);
  if (--count != 0)
    return count;
  Node* node = Access::NodeOf(iAdapter);
  QAXBaseUnknown* component = node->component;
  if (!component || node->kind != QAXMetaClass::TIEAdapter7)
    Access::Delete(iAdapter); // unbinds itself from its component
  // May destroy the component, and with it a kept adapter: nothing is touched after this.
  if (component)
    component->Release();
  return 0;
}

HRESULT Tie_Query(QAXBaseUnknown* iAdapter, const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  *oPtr = nullptr;
  QAXBaseUnknown* component = Access::NodeOf(iAdapter)->component;
  return component ? component->QueryInterface(iIID, oPtr) : E_NOINTERFACE;
}

unsigned int Tie_GetTypeInfoCount(QAXBaseUnknown*) {
  return 0;
}
HRESULT Tie_GetTypeInfo(QAXBaseUnknown*, unsigned int, void**) {
  return E_NOTIMPL;
}
HRESULT Tie_GetIDsOfNames(QAXBaseUnknown*, const char* const*, unsigned int, long*) {
  return E_NOTIMPL;
}
HRESULT Tie_Invoke(QAXBaseUnknown*, long, void*, void*) {
  return E_NOTIMPL;
}

QAXObjectModelerStats QAXGetObjectModelerStats() {
  const qax::om::Counters& c = qax::om::TheCounters();
  QAXObjectModelerStats s;
  s.extensionsMade = c.extensionsMade;
  s.extensionsDestroyed = c.extensionsDestroyed;
  s.adaptersMade = c.adaptersMade;
  s.adaptersDestroyed = c.adaptersDestroyed;
  return s;
}

void QAXSetComponentDead(QAXBaseUnknown* iComponent) {
  if (!iComponent)
    return;
  QAXBaseUnknown* component = iComponent->GetImpl();
  if (component)
    Access::EnsureNode(component).dead = true;
}
