// Object-modeler state hung on a QAXBaseUnknown (platform internal). A component gets a node when
// it first holds an extension object or an adapter, or when it is marked dead; an extension object
// or an adapter gets one when it is bound to its component.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "QAXSysTypes.h"

#include "QAXBaseUnknown.h"

namespace qax::om {

// The unused rest of the newest slab: small blocks of one size cut one after the other, without
// the general heap's work and header per block. Slabs stay for the process; their pools keep the
// freed blocks.
struct SlabRest {
  static constexpr std::size_t kBytes = 64 * 1024;
  unsigned char* next = nullptr;
  unsigned char* end = nullptr;
  void* Cut(std::size_t iSize) {
    if (std::size_t(end - next) < iSize) {
      next = static_cast<unsigned char*>(::operator new(kBytes));
      end = next + kBytes;
    }
    void* block = next;
    next += iSize;
    return block;
  }
};

enum class Role : unsigned char { Component, Extension, Adapter };

// What a component holds: an extension object (key: its class's metaclass) or an adapter (key: the
// identifier of its interface, which lives in the adapter's metaclass).
struct BindingSlot {
  const void* key;
  QAXBaseUnknown* object;
};

// The head every node starts with; the role tells which node it is. Nodes are small because a
// model has one per component that was asked for an interface and one per extension or adapter.
struct Node {
  Role role = Role::Component;
  bool dead = false;      // component: IsNull
  bool dying = false;     // component: its extensions are being destroyed
  unsigned char kind = 0; // adapter: 6 or 7
  bool transient = false; // extension: of a transient class (QAXMetaClass::SetTransient)
  bool parked = false;    // adapter, extension: gone for its users, kept for the next request
};

// A component's node: its extension objects and adapters, alive or kept, in creation order.
struct ComponentNode : Node {
  BindingSlot* slots = nullptr;
  unsigned int count = 0;
  unsigned int capacity = 0;

  void Append(const void* iKey, QAXBaseUnknown* iObject);
  void Remove(QAXBaseUnknown* iObject);
  // Empties the node, handing over its slots and their capacity (the node module frees them).
  BindingSlot* Take(unsigned int& oCount, unsigned int& oCapacity);
};

// An extension object's node: its component (null once orphaned) and its class.
struct ExtensionNode : Node {
  QAXBaseUnknown* component = nullptr;
  const QAXMetaClass* meta = nullptr;
};

// An adapter's node: its component, the adapter metaclass, and the object it forwards to.
struct AdapterNode : ExtensionNode {
  QAXBaseUnknown* tied = nullptr;
};

inline ComponentNode* AsComponent(Node* iNode) {
  return iNode && iNode->role == Role::Component ? static_cast<ComponentNode*>(iNode) : nullptr;
}
inline ExtensionNode* AsBinding(Node* iNode) {
  return iNode && iNode->role != Role::Component ? static_cast<ExtensionNode*>(iNode) : nullptr;
}
inline AdapterNode* AsAdapter(Node* iNode) {
  return iNode && iNode->role == Role::Adapter ? static_cast<AdapterNode*>(iNode) : nullptr;
}

// The one door to QAXBaseUnknown's private state.
struct Access {
  static Node*& NodeOf(QAXBaseUnknown* iObject) { return iObject->_omNode; }
  static Node* NodeOf(const QAXBaseUnknown* iObject) { return iObject->_omNode; }
  // The component node of an object (made when missing; the object must not be bound).
  static ComponentNode& EnsureNode(QAXBaseUnknown* iObject);
  // Makes the object an extension object or an adapter (it must hold no binding yet).
  static ExtensionNode& BindExtension(QAXBaseUnknown* iObject);
  static AdapterNode& BindAdapter(QAXBaseUnknown* iObject);
  // Binds a new object (holding no binding) as the component's extension object of that class,
  // uncounted, and enters it into the component's table.
  static void AttachExtension(QAXBaseUnknown* iComponent, QAXBaseUnknown* iMade,
                              const QAXMetaClass* iClass);
  static uint32_t& Count(QAXBaseUnknown* iObject) { return iObject->_refCount; }
  static void Delete(QAXBaseUnknown* iObject) { delete iObject; }
  // The objects made by QAXBaseUnknown's operator new and not yet deleted, that one excepted
  // while it is being made or destroyed.
  static QAXBaseUnknown* FirstLive();
  static QAXBaseUnknown* NextLive(QAXBaseUnknown* iObject);
  // QAXBaseUnknown's allocation: a block of LinkSize() + iSize bytes made ready for an object of
  // iSize bytes, the object's place returned; back from the object's place to its block.
  static constexpr std::size_t LinkSize() { return 16; }
  static void* Place(void* iBlock, std::size_t iSize);
  static void* Unplace(void* iObject);
  // The object under construction claims its link (a stack or static object has none).
  static void Link(QAXBaseUnknown* iObject);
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

// A transient extension object nobody uses any more (no count, no adapter bound to it) leaves its
// component and is destroyed; true when it was. Its component is not released here.
bool DropIfUnused(QAXBaseUnknown* iExtension);

// A TIE 6 adapter of a transient extension at its last release, with its extension: instead of
// being destroyed they stay bound to their component, unreachable but by the next request for
// that interface on it, which takes them up again. Few are kept at a time: a pair already kept
// in the place needed is destroyed. False (nothing done) when the pair cannot be kept.
bool Park(QAXBaseUnknown* iAdapter);
// A kept pair taken up again by a request for its interface.
void Unpark(QAXBaseUnknown* iAdapter);
// A kept extension asked by another of its interfaces: in use again, and its kept adapter
// destroyed, which takes the extension along when nothing else uses it (as if the pair had gone
// at its last release).
void DestroyParkedWith(QAXBaseUnknown* iExtension);
// The kept pair of that adapter metaclass taken up for another component, which had no extension
// of that class: bound to it as if made for it (the adapter has no count yet). Null when there is
// none to take.
QAXBaseUnknown* TakeParked(QAXBaseUnknown* iComponent, const QAXMetaClass* iAdapterMeta);
// Destroys every kept pair (before a library unloads).
void DestroyParked();

// Interface resolution on a component (QueryInterface steps after QAXBaseUnknown).
HRESULT ResolveInterface(QAXBaseUnknown* iComponent, const IID& iIID, void** oPtr);
// The same for a component that hands its late-type chain (what GetLateTypeChain answers, alive
// during the request) with a number that no other chain content ever has (not 0), so that
// neither the chain is copied nor its texts compared.
HRESULT ResolveInterfaceOnChain(QAXBaseUnknown* iComponent, const IID& iIID,
                                const std::vector<const char*>& iChain, std::uint64_t iSerial,
                                void** oPtr);

struct Entry;
// The dictionary's number, changed by every entry added or removed; the place it is kept, alive
// for the process.
const unsigned long& DictionaryGeneration();
// For a walk asking one interface of many components of one chain (known by its number, as
// above): the entry that answers every request of it through no condition while the number
// above stays; null when a condition is asked first, or, with oNone set, when none answers.
Entry* UnconditionalAnswer(const IID& iIID, const std::vector<const char*>& iChain,
                           std::uint64_t iSerial, bool& oNone);
// ResolveInterfaceOnChain's answer on a component of such a chain is then that entry's (AnswerBy,
// QAXOmRegistry.h), for an interface other than QAXBaseUnknown and a component that
// AnswersByDictionary.

// True when a request on the component goes to the dictionary at once: it is no extension or
// adapter, and is neither dead nor dying.
inline bool AnswersByDictionary(const QAXBaseUnknown* iComponent) {
  const Node* node = Access::NodeOf(iComponent);
  return !node || (node->role == Role::Component && !node->dead && !node->dying);
}

// False when no dictionary entry of that late-type chain serves the interface, so that no
// component of the chain answers it through the dictionary (what its own class answers aside).
// A walk over many components of one chain asks once.
bool DictionaryMayAnswer(const std::vector<const char*>& iChain, const IID& iIID);

} // namespace qax::om
