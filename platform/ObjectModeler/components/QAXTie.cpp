#include "QAXTie.h"

#include "QAXOmNode.h"

using qax::om::Access;
using qax::om::AdapterNode;
using qax::om::AsAdapter;
using qax::om::AsComponent;
using qax::om::BindingSlot;
using qax::om::ComponentNode;
using qax::om::ExtensionNode;
using qax::om::Node;
using qax::om::Role;

namespace qax::om {
namespace {

// As QAXMetaClass::IsAKindOf, in line: asked at every extension request.
inline bool IsKindOf(const QAXMetaClass* iOwn, const QAXMetaClass* iClass) {
  if (!iClass)
    return false;
  for (const QAXMetaClass* m = iOwn; m; m = m->GetBase())
    if (m == iClass)
      return true;
  return false;
}

// The extension object of iClass on the component, made on first request; with kCount one
// reference added (a new one's first user then holds the component, as AddRef does).
template <bool kCount>
QAXBaseUnknown* ExtensionOf(QAXBaseUnknown* iComponent, const QAXMetaClass* iClass,
                            QAXCreateItselfFunction iCreateItself) {
  auto found = [](QAXBaseUnknown* iFound) {
    if (kCount)
      iFound->AddRef();
    return iFound;
  };
  const QAXMetaClass* own = iComponent->GetMetaObject();
  if (own && own->IsClass() && IsKindOf(own, iClass))
    return found(iComponent);
  // Looked up again once a kept pair went (in a loop: the function stays small enough to be
  // made in line).
  for (bool again = true; again;) {
    again = false;
    if (const ComponentNode* node = AsComponent(Access::NodeOf(iComponent)))
      for (unsigned int i = 0; i < node->count; ++i)
        if (node->slots[i].key == iClass &&
            Access::NodeOf(node->slots[i].object)->role == Role::Extension) {
          QAXBaseUnknown* held = node->slots[i].object;
          if (!Access::NodeOf(held)->parked)
            return found(held);
          // Kept with an adapter of another interface: that pair goes (the node may go with it),
          // and the request finds what is left.
          DestroyParkedWith(held);
          again = true;
          break;
        }
  }
  QAXBaseUnknown* made = iCreateItself ? iCreateItself() : nullptr;
  if (!made)
    return nullptr;
  const ComponentNode* madeNode = AsComponent(Access::NodeOf(made));
  if (!QAXCheck(!Access::NodeOf(made) || (madeNode && madeNode->count == 0))) {
    made->Release();
    return nullptr;
  }
  // A creation function may have bound and dropped others meanwhile: the node is looked up again.
  Access::AttachExtension(iComponent, made, iClass);
  if (kCount) {
    Access::Count(made) = 1;
    iComponent->AddRef();
  }
  return made;
}
} // namespace
} // namespace qax::om

QAXBaseUnknown* Tie_Link(QAXBaseUnknown* iObject, const IID& iIID) {
  if (!iObject)
    return nullptr;
  const ComponentNode* node = AsComponent(Access::NodeOf(iObject));
  if (!node)
    return nullptr;
  for (unsigned int i = 0; i < node->count; ++i) {
    const BindingSlot& slot = node->slots[i];
    if (Access::NodeOf(slot.object)->role == Role::Adapter &&
        *static_cast<const IID*>(slot.key) == iIID) {
      qax::om::Unpark(slot.object);
      Tie_AddRef(slot.object);
      return slot.object;
    }
  }
  return nullptr;
}

QAXBaseUnknown* Tie_Construct(QAXBaseUnknown* iObject, const IID& /*iIID: that of iAdapterMeta*/,
                              const QAXMetaClass* iAdapterMeta,
                              QAXCreateItselfFunction iCreateItself,
                              QAXBaseUnknown* (*iMakeAdapter)()) {
  if (!iObject || !iAdapterMeta || !iMakeAdapter)
    return nullptr;
  // A transient pair kept from an earlier use serves as a new one.
  if (QAXBaseUnknown* kept = qax::om::TakeParked(iObject, iAdapterMeta)) {
    Access::Count(kept) = 1;
    iObject->AddRef();
    return kept;
  }
  QAXBaseUnknown* tied =
      qax::om::ExtensionOf<false>(iObject, iAdapterMeta->GetClass(), iCreateItself);
  if (!tied)
    return nullptr;
  QAXBaseUnknown* adapter = iMakeAdapter();
  AdapterNode& node = Access::BindAdapter(adapter);
  node.component = iObject;
  node.tied = tied;
  node.meta = iAdapterMeta;
  node.kind = static_cast<unsigned char>(iAdapterMeta->GetKind());
  // Keyed by the identifier the adapter metaclass keeps (that of iIID), alive for the process.
  Access::EnsureNode(iObject).Append(&iAdapterMeta->GetIID(), adapter);
  ++qax::om::TheCounters().adaptersMade;
  // The new adapter has one reference: it holds its component.
  iObject->AddRef();
  return adapter;
}

QAXBaseUnknown* ToCreateBOA(QAXBaseUnknown* iObject, const QAXMetaClass* iClass, const IID&,
                            QAXCreateItselfFunction iCreateItself) {
  if (!iObject || !iClass)
    return nullptr;
  return qax::om::ExtensionOf<true>(iObject, iClass, iCreateItself);
}

ULONG Tie_AddRef(QAXBaseUnknown* iAdapter) {
  ULONG n = ++Access::Count(iAdapter);
  const AdapterNode* node = AsAdapter(Access::NodeOf(iAdapter));
  if (n == 1 && node->component)
    node->component->AddRef();
  return n;
}

ULONG Tie_Release(QAXBaseUnknown* iAdapter) {
  uint32_t& count = Access::Count(iAdapter);
  if (count == 0)
    QAXFatalError("AssertionFailed:_refCount > 0", __FILE__, __LINE__);
  if (--count != 0)
    return count;
  const AdapterNode* node = AsAdapter(Access::NodeOf(iAdapter));
  QAXBaseUnknown* component = node->component;
  // A transient one is kept for the next request while its component lives.
  if (!component || (node->kind != QAXMetaClass::TIEAdapter7 && !qax::om::Park(iAdapter)))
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
  QAXBaseUnknown* component = AsAdapter(Access::NodeOf(iAdapter))->component;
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
