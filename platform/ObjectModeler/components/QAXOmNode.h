// Object-modeler state hung on a QAXBaseUnknown (platform internal). A component gets a node when
// it first holds an extension object or an adapter, or when it is marked dead; an extension object
// or an adapter gets one when it is bound to its component.
#pragma once

#include <vector>

#include "QAXBaseUnknown.h"

namespace qax::om {

enum class Role : unsigned char { Component, Extension, Adapter };

struct ExtensionSlot {
  const QAXMetaClass* cls;
  QAXBaseUnknown* object;
};

struct AdapterSlot {
  IID iid;
  QAXBaseUnknown* adapter;
};

struct Node {
  Role role = Role::Component;
  bool dead = false;  // component: IsNull
  bool dying = false; // component: its extensions are being destroyed
  // Extension object and adapter: the component (null once orphaned).
  QAXBaseUnknown* component = nullptr;
  // Extension object: its class. Adapter: the adapter metaclass.
  const QAXMetaClass* meta = nullptr;
  // Adapter: the object it forwards to, its interface and kind (6 or 7).
  QAXBaseUnknown* tied = nullptr;
  IID iid{};
  int kind = 0;
  // Component: one extension object per class, adapters alive or kept, in creation order.
  std::vector<ExtensionSlot> extensions;
  std::vector<AdapterSlot> adapters;
};

// The one door to QAXBaseUnknown's private state.
struct Access {
  static Node*& NodeOf(QAXBaseUnknown* iObject) { return iObject->_omNode; }
  static Node* NodeOf(const QAXBaseUnknown* iObject) { return iObject->_omNode; }
  static Node& EnsureNode(QAXBaseUnknown* iObject);
  static ULONG& Count(QAXBaseUnknown* iObject) { return iObject->_refCount; }
  static void Delete(QAXBaseUnknown* iObject) { delete iObject; }
  static QAXBaseUnknown* NextLive(QAXBaseUnknown* iObject) { return iObject->_omNextLive; }
  static QAXBaseUnknown* FirstLive();
  static void Link(QAXBaseUnknown* iObject);
  static void Unlink(QAXBaseUnknown* iObject);
};

// What the object modeler made and destroyed (QAXGetObjectModelerStats).
struct Counters {
  long extensionsMade = 0;
  long extensionsDestroyed = 0;
  long adaptersMade = 0;
  long adaptersDestroyed = 0;
};
Counters& TheCounters();

// Destroys a component whose count reached 0: adapters and extension objects first, while the
// component is still whole, then the component. Re-entered releases during that are ignored.
void DestroyComponent(QAXBaseUnknown* iComponent);

// Detaches what is left of a node when its object is destroyed (orphans adapters and extension
// objects still referenced elsewhere) and frees it.
void FreeNode(QAXBaseUnknown* iObject);

// Interface resolution on a component (QueryInterface steps after QAXBaseUnknown).
HRESULT ResolveInterface(QAXBaseUnknown* iComponent, const IID& iIID, void** oPtr);

// False when no dictionary entry of that late-type chain serves the interface, so that no
// component of the chain answers it through the dictionary (what its own class answers aside).
// A walk over many components of one chain asks once.
bool DictionaryMayAnswer(const std::vector<const char*>& iChain, const IID& iIID);

} // namespace qax::om
