#include "QAXOmNode.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "QAXMetaClass.h"
#include "QAXOmAnswerCache.h"
#include "QAXOmRegistry.h"

namespace qax::om {

namespace {
// A walk over many components gives each one a node, a first slot array and an extension node:
// blocks of those few sizes come from large slabs, without the general heap's work and header per
// block. Freed blocks are kept for the next ones. Not under the address sanitizer, which must see
// every block.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSlabs = false;
#else
constexpr bool kSlabs = true;
#endif
constexpr std::size_t kSlabStep = 8;
constexpr std::size_t kSlabLargest = 32;
struct FreeBlock {
  FreeBlock* next;
};
struct SlabPool {
  FreeBlock* head = nullptr;
  SlabRest rest;
};
SlabPool& SlabFor(std::size_t iSize) {
  static SlabPool pools[kSlabLargest / kSlabStep];
  return pools[(iSize - 1) / kSlabStep];
}
void* AllocBlock(std::size_t iSize) {
  if (!kSlabs || iSize > kSlabLargest)
    return ::operator new(iSize);
  SlabPool& pool = SlabFor(iSize);
  if (FreeBlock* block = pool.head) {
    pool.head = block->next;
    return block;
  }
  return pool.rest.Cut((iSize + kSlabStep - 1) / kSlabStep * kSlabStep);
}
void FreeBlockOf(void* iBlock, std::size_t iSize) {
  if (!kSlabs || iSize > kSlabLargest) {
    ::operator delete(iBlock);
    return;
  }
  SlabPool& pool = SlabFor(iSize);
  auto* block = static_cast<FreeBlock*>(iBlock);
  block->next = pool.head;
  pool.head = block;
}
template <class N> N* AllocNode() {
  static_assert(std::is_trivially_destructible_v<N>);
  return new (AllocBlock(sizeof(N))) N;
}
template <class N> void FreeNodeBlock(N* iNode) {
  FreeBlockOf(iNode, sizeof(N));
}
BindingSlot* AllocSlots(unsigned int iCapacity) {
  return new (AllocBlock(iCapacity * sizeof(BindingSlot))) BindingSlot[iCapacity];
}
void FreeSlots(BindingSlot* iSlots, unsigned int iCapacity) {
  if (iSlots)
    FreeBlockOf(iSlots, iCapacity * sizeof(BindingSlot));
}

// Nodes freed lately, kept for the next ones: a transient extension and its adapter are made and
// destroyed at every use, and with them the nodes of both and of their component.
const unsigned int kSpares = 16;
// A component node keeps its slot array when it is this small.
const unsigned int kSpareSlots = 8;
template <class N> struct SpareNodes {
  N* nodes[kSpares];
  unsigned int count;
};
SpareNodes<ComponentNode> gSpareComponents{};
SpareNodes<ExtensionNode> gSpareExtensions{};
SpareNodes<AdapterNode> gSpareAdapters{};

template <class N> N* NewNode(SpareNodes<N>& ioSpares) {
  if (ioSpares.count == 0)
    return AllocNode<N>();
  N* node = ioSpares.nodes[--ioSpares.count];
  *node = N{};
  return node;
}
template <class N> void FreeSpare(SpareNodes<N>& ioSpares, N* iNode) {
  if (ioSpares.count == kSpares)
    FreeNodeBlock(iNode);
  else
    ioSpares.nodes[ioSpares.count++] = iNode;
}

[[gnu::always_inline]] inline ComponentNode* NewComponentNode() {
  if (gSpareComponents.count == 0)
    return AllocNode<ComponentNode>();
  ComponentNode* node = gSpareComponents.nodes[--gSpareComponents.count];
  BindingSlot* slots = node->slots;
  const unsigned int capacity = node->capacity;
  *node = ComponentNode{};
  node->slots = slots;
  node->capacity = capacity;
  return node;
}

void DeleteNode(Node* iNode) {
  switch (iNode->role) {
  case Role::Component: {
    auto* node = static_cast<ComponentNode*>(iNode);
    if (node->capacity > kSpareSlots || gSpareComponents.count == kSpares) {
      FreeSlots(node->slots, node->capacity);
      node->slots = nullptr;
      node->capacity = 0;
    }
    node->count = 0;
    FreeSpare(gSpareComponents, node);
    break;
  }
  case Role::Extension:
    FreeSpare(gSpareExtensions, static_cast<ExtensionNode*>(iNode));
    break;
  case Role::Adapter:
    FreeSpare(gSpareAdapters, static_cast<AdapterNode*>(iNode));
    break;
  }
}

// Adapters, then extension objects, newest first. Those still referenced elsewhere are orphaned
// (they delete themselves at their last release); the others are destroyed.
void Unplace(QAXBaseUnknown* iAdapter);

void DropBindings(ComponentNode& ioNode) {
  // Its kept adapters are no longer to be taken up or destroyed by anyone else.
  for (unsigned int i = 0; i < ioNode.count; ++i)
    if (const Node* n = Access::NodeOf(ioNode.slots[i].object); n && n->parked)
      Unplace(ioNode.slots[i].object);
  while (ioNode.count != 0) {
    unsigned int count = 0, capacity = 0;
    BindingSlot* slots = ioNode.Take(count, capacity);
    for (unsigned int i = count; i-- > 0;) {
      AdapterNode* a = AsAdapter(Access::NodeOf(slots[i].object));
      if (!a)
        continue;
      a->component = nullptr;
      a->tied = nullptr;
      if (Access::Count(slots[i].object) == 0)
        Access::Delete(slots[i].object);
      slots[i].object = nullptr; // done with: the extensions come next
    }
    for (unsigned int i = count; i-- > 0;) {
      if (!slots[i].object)
        continue;
      ExtensionNode* e = AsBinding(Access::NodeOf(slots[i].object));
      if (!e || e->role != Role::Extension)
        continue;
      e->component = nullptr;
      if (Access::Count(slots[i].object) == 0)
        Access::Delete(slots[i].object);
    }
    FreeSlots(slots, capacity);
  }
}

// A full table doubled, out of the way of the common appends.
[[gnu::noinline]] void Grow(BindingSlot*& ioSlots, unsigned int iCount, unsigned int& ioCapacity) {
  const unsigned int grown = ioCapacity * 2;
  BindingSlot* more = AllocSlots(grown);
  for (unsigned int i = 0; i < iCount; ++i)
    more[i] = ioSlots[i];
  FreeSlots(ioSlots, ioCapacity);
  ioSlots = more;
  ioCapacity = grown;
}
} // namespace

void ComponentNode::Append(const void* iKey, QAXBaseUnknown* iObject) {
  if (capacity == 0) {
    // A component's first binding: most components of a model hold one or two.
    slots = AllocSlots(2);
    capacity = 2;
  } else if (count == capacity) {
    Grow(slots, count, capacity);
  }
  slots[count++] = {iKey, iObject};
}

void ComponentNode::Remove(QAXBaseUnknown* iObject) {
  unsigned int kept = 0;
  for (unsigned int i = 0; i < count; ++i)
    if (slots[i].object != iObject)
      slots[kept++] = slots[i];
  count = kept;
}

BindingSlot* ComponentNode::Take(unsigned int& oCount, unsigned int& oCapacity) {
  BindingSlot* taken = slots;
  oCount = count;
  oCapacity = capacity;
  slots = nullptr;
  count = capacity = 0;
  return taken;
}

Counters& TheCounters() {
  static Counters counters;
  return counters;
}

ComponentNode& Access::EnsureNode(QAXBaseUnknown* iObject) {
  if (!iObject->_omNode)
    iObject->_omNode = NewComponentNode();
  return *static_cast<ComponentNode*>(iObject->_omNode);
}

namespace {
template <class N> N& Bind(Node*& ioNode, Role iRole, SpareNodes<N>& ioSpares) {
  if (ioNode)
    DeleteNode(ioNode);
  N* node = NewNode(ioSpares);
  node->role = iRole;
  ioNode = node;
  return *node;
}
} // namespace

ExtensionNode& Access::BindExtension(QAXBaseUnknown* iObject) {
  return Bind<ExtensionNode>(iObject->_omNode, Role::Extension, gSpareExtensions);
}

void Access::AttachExtension(QAXBaseUnknown* iComponent, QAXBaseUnknown* iMade,
                             const QAXMetaClass* iClass) {
  ExtensionNode& ext = Bind<ExtensionNode>(iMade->_omNode, Role::Extension, gSpareExtensions);
  ext.component = iComponent;
  ext.meta = iClass;
  ext.transient = iClass->IsTransient();
  // The component's table holds it uncounted; its own count is that of its users.
  iMade->_refCount = 0;
  EnsureNode(iComponent).Append(iClass, iMade);
  ++TheCounters().extensionsMade;
}

AdapterNode& Access::BindAdapter(QAXBaseUnknown* iObject) {
  return Bind<AdapterNode>(iObject->_omNode, Role::Adapter, gSpareAdapters);
}

namespace {
// The live link in front of an object made by QAXBaseUnknown's operator new: sixteen bytes keep
// the object aligned as the block was. Linked by the object's constructor, a link not (yet)
// listed points at itself.
struct LiveLink {
  LiveLink* prev;
  LiveLink* next;
};
static_assert(sizeof(LiveLink) == Access::LinkSize());
LiveLink gLive{&gLive, &gLive};

// Blocks allocated whose object is not built yet: the object's constructor finds its block here
// (objects may be made while another one's arguments or bases are, hence a few).
struct PendingBlock {
  LiveLink* link;
  std::size_t size;
};
constexpr unsigned kPendingMax = 64;
PendingBlock gPending[kPendingMax];
unsigned gPendingCount = 0;

// The objects whose QAXBaseUnknown part is not at the start of their block (a class deriving from
// another base first), both ways.
struct Offsets {
  std::unordered_map<const LiveLink*, QAXBaseUnknown*> objectOf;
  std::unordered_map<const QAXBaseUnknown*, LiveLink*> linkOf;
};
Offsets* gOffsets = nullptr;

QAXBaseUnknown* ObjectOf(LiveLink* iLink) {
  if (gOffsets)
    if (auto it = gOffsets->objectOf.find(iLink); it != gOffsets->objectOf.end())
      return it->second;
  return reinterpret_cast<QAXBaseUnknown*>(iLink + 1);
}
LiveLink* LinkOf(QAXBaseUnknown* iObject) {
  if (gOffsets)
    if (auto it = gOffsets->linkOf.find(iObject); it != gOffsets->linkOf.end())
      return it->second;
  return reinterpret_cast<LiveLink*>(iObject) - 1;
}
void ForgetPending(unsigned iAt) {
  for (unsigned i = iAt + 1; i < gPendingCount; ++i)
    gPending[i - 1] = gPending[i];
  --gPendingCount;
}

// The first object listed from iLink on that is not kept parked.
QAXBaseUnknown* ListedFrom(LiveLink* iLink) {
  for (LiveLink* link = iLink; link != &gLive; link = link->next) {
    QAXBaseUnknown* object = ObjectOf(link);
    const Node* node = Access::NodeOf(object);
    if (!node || !node->parked)
      return object;
  }
  return nullptr;
}
} // namespace

QAXBaseUnknown* Access::FirstLive() {
  return ListedFrom(gLive.next);
}

QAXBaseUnknown* Access::NextLive(QAXBaseUnknown* iObject) {
  return ListedFrom(LinkOf(iObject)->next);
}

void* Access::Place(void* iBlock, std::size_t iSize) {
  auto* link = static_cast<LiveLink*>(iBlock);
  link->prev = link->next = link;
  if (gPendingCount < kPendingMax)
    gPending[gPendingCount++] = {link, iSize};
  return link + 1;
}

void* Access::Unplace(void* iObject) {
  LiveLink* link = static_cast<LiveLink*>(iObject) - 1;
  // An object whose construction failed before its QAXBaseUnknown part was built.
  for (unsigned i = gPendingCount; i-- > 0;)
    if (gPending[i].link == link) {
      ForgetPending(i);
      break;
    }
  link->prev->next = link->next;
  link->next->prev = link->prev;
  if (gOffsets)
    if (auto it = gOffsets->objectOf.find(link); it != gOffsets->objectOf.end()) {
      gOffsets->linkOf.erase(it->second);
      gOffsets->objectOf.erase(it);
    }
  return link;
}

namespace {
void ListLink(LiveLink* iLink) {
  iLink->next = gLive.next;
  iLink->prev = &gLive;
  gLive.next->prev = iLink;
  gLive.next = iLink;
}

// An object built in a block allocated before the newest one, or not at its block's start.
[[gnu::noinline]] void LinkFromPending(QAXBaseUnknown* iObject) {
  const auto* at = reinterpret_cast<const unsigned char*>(iObject);
  for (unsigned i = gPendingCount; i-- > 0;) {
    LiveLink* link = gPending[i].link;
    const auto* start = reinterpret_cast<const unsigned char*>(link + 1);
    if (at < start || at >= start + gPending[i].size)
      continue;
    ForgetPending(i);
    if (at != start) {
      if (!gOffsets)
        gOffsets = new Offsets;
      gOffsets->objectOf[link] = iObject;
      gOffsets->linkOf[iObject] = link;
    }
    ListLink(link);
    return;
  }
}
} // namespace

void Access::Link(QAXBaseUnknown* iObject) {
  // Most objects are built at the start of the block allocated last.
  if (gPendingCount != 0) {
    LiveLink* link = gPending[gPendingCount - 1].link;
    if (reinterpret_cast<LiveLink*>(iObject) == link + 1) {
      --gPendingCount;
      ListLink(link);
      return;
    }
  }
  LinkFromPending(iObject);
}

void DestroyComponent(QAXBaseUnknown* iComponent) {
  if (ComponentNode* node = AsComponent(Access::NodeOf(iComponent))) {
    if (node->dying)
      return;
    node->dying = true;
    DropBindings(*node);
  }
  Access::Delete(iComponent);
}

bool DropIfUnused(QAXBaseUnknown* iExtension) {
  const ExtensionNode* ext = AsBinding(Access::NodeOf(iExtension));
  if (!ext || ext->role != Role::Extension || !ext->transient || !ext->component ||
      Access::Count(iExtension) != 0)
    return false;
  if (const ComponentNode* owner = AsComponent(Access::NodeOf(ext->component)))
    for (unsigned int i = 0; i < owner->count; ++i)
      if (const AdapterNode* a = AsAdapter(Access::NodeOf(owner->slots[i].object));
          a && a->tied == iExtension)
        return false;
  Access::Delete(iExtension);
  return true;
}

namespace {
// Kept pairs by the place of their adapter's metaclass: a walk over many components asks the
// same few transient interfaces again and again.
const unsigned int kParked = 8;
QAXBaseUnknown* gParked[kParked] = {};

unsigned int ParkedPlace(const QAXMetaClass* iMeta) {
  return unsigned((reinterpret_cast<std::uintptr_t>(iMeta) >> 4) % kParked);
}

// The place of a kept adapter is emptied when it is destroyed or taken up.
void Unplace(QAXBaseUnknown* iAdapter) {
  for (QAXBaseUnknown*& p : gParked)
    if (p == iAdapter)
      p = nullptr;
}

// Gone for its users: counted as destroyed, and no more among the live objects.
void MarkParked(QAXBaseUnknown*, Node* iNode) {
  iNode->parked = true;
  if (iNode->role == Role::Adapter)
    ++TheCounters().adaptersDestroyed;
  else
    ++TheCounters().extensionsDestroyed;
}

void MarkUnparked(QAXBaseUnknown*, Node* iNode) {
  iNode->parked = false;
  if (iNode->role == Role::Adapter)
    ++TheCounters().adaptersMade;
  else
    ++TheCounters().extensionsMade;
}
} // namespace

bool Park(QAXBaseUnknown* iAdapter) {
  AdapterNode* adapter = AsAdapter(Access::NodeOf(iAdapter));
  if (!adapter || adapter->parked || !adapter->component || !adapter->tied ||
      adapter->kind != QAXMetaClass::TIEAdapter6 || Access::Count(iAdapter) != 0)
    return false;
  QAXBaseUnknown* tied = adapter->tied;
  ExtensionNode* ext = AsBinding(Access::NodeOf(tied));
  if (!ext || ext->role != Role::Extension || !ext->transient || ext->parked ||
      ext->component != adapter->component || Access::Count(tied) != 0)
    return false;
  const ComponentNode* owner = AsComponent(Access::NodeOf(adapter->component));
  if (!owner || owner->dead || owner->dying)
    return false;
  // Another adapter on the extension keeps it in use.
  for (unsigned int i = 0; i < owner->count; ++i)
    if (owner->slots[i].object != iAdapter)
      if (const AdapterNode* a = AsAdapter(Access::NodeOf(owner->slots[i].object));
          a && a->tied == tied)
        return false;
  MarkParked(iAdapter, adapter);
  MarkParked(tied, ext);
  QAXBaseUnknown*& place = gParked[ParkedPlace(adapter->meta)];
  QAXBaseUnknown* previous = std::exchange(place, iAdapter);
  if (previous)
    Access::Delete(previous); // unbinds itself, and its extension goes with it
  return true;
}

void Unpark(QAXBaseUnknown* iAdapter) {
  AdapterNode* adapter = AsAdapter(Access::NodeOf(iAdapter));
  if (!adapter || !adapter->parked)
    return;
  Unplace(iAdapter);
  MarkUnparked(iAdapter, adapter);
  if (QAXBaseUnknown* tied = adapter->tied)
    if (Node* ext = Access::NodeOf(tied); ext && ext->parked)
      MarkUnparked(tied, ext);
}

void DestroyParkedWith(QAXBaseUnknown* iExtension) {
  ExtensionNode* ext = AsBinding(Access::NodeOf(iExtension));
  if (!ext || !ext->parked)
    return;
  // In use again, until its adapter goes and takes it along.
  MarkUnparked(iExtension, ext);
  if (!ext->component)
    return;
  if (const ComponentNode* owner = AsComponent(Access::NodeOf(ext->component)))
    for (unsigned int i = 0; i < owner->count; ++i)
      if (const AdapterNode* a = AsAdapter(Access::NodeOf(owner->slots[i].object));
          a && a->parked && a->tied == iExtension) {
        Access::Delete(owner->slots[i].object); // its extension goes with it
        return;
      }
}

QAXBaseUnknown* TakeParked(QAXBaseUnknown* iComponent, const QAXMetaClass* iAdapterMeta) {
  QAXBaseUnknown*& place = gParked[ParkedPlace(iAdapterMeta)];
  AdapterNode* adapter = AsAdapter(place ? Access::NodeOf(place) : nullptr);
  if (!adapter || adapter->meta != iAdapterMeta || !adapter->component || !adapter->tied)
    return nullptr;
  QAXBaseUnknown* tied = adapter->tied;
  ExtensionNode* ext = AsBinding(Access::NodeOf(tied));
  if (!ext || !ext->parked)
    return nullptr;
  // A component with an extension of that class of its own, or of that class itself, has its
  // adapter made on it.
  const QAXMetaClass* own = iComponent->GetMetaObject();
  if (own && own->IsClass() && own->IsAKindOf(ext->meta))
    return nullptr;
  Node* raw = Access::NodeOf(iComponent);
  const ComponentNode* target = AsComponent(raw);
  if (raw && (!target || target->dead || target->dying))
    return nullptr;
  if (target)
    for (unsigned int i = 0; i < target->count; ++i)
      if (target->slots[i].key == ext->meta &&
          Access::NodeOf(target->slots[i].object)->role == Role::Extension)
        return nullptr;
  QAXBaseUnknown* previous = adapter->component;
  ComponentNode* left = AsComponent(Access::NodeOf(previous));
  if (!left || left->dying)
    return nullptr;
  QAXBaseUnknown* taken = std::exchange(place, nullptr);
  if (!raw && left->count == 2 && !left->dead) {
    // The node holds the pair alone, in the order it was made: it moves over whole.
    Access::NodeOf(iComponent) = left;
    Access::NodeOf(previous) = nullptr;
  } else {
    left->Remove(taken);
    left->Remove(tied);
    if (left->count == 0 && !left->dead) {
      DeleteNode(left);
      Access::NodeOf(previous) = nullptr;
    }
    ComponentNode& node = Access::EnsureNode(iComponent);
    node.Append(ext->meta, tied);
    node.Append(&iAdapterMeta->GetIID(), taken);
  }
  adapter->component = iComponent;
  ext->component = iComponent;
  MarkUnparked(tied, ext);
  MarkUnparked(taken, adapter);
  return taken;
}

void DestroyParked() {
  for (QAXBaseUnknown*& p : gParked)
    if (QAXBaseUnknown* adapter = std::exchange(p, nullptr))
      Access::Delete(adapter);
}

void FreeNode(QAXBaseUnknown* iObject) {
  Node* node = Access::NodeOf(iObject);
  // A kept one is destroyed: it was counted as gone when it was kept.
  const bool wasParked = node->parked;
  if (wasParked && node->role == Role::Adapter)
    Unplace(iObject);
  QAXBaseUnknown* unused = nullptr; // the transient extension an adapter leaves behind
  QAXBaseUnknown* owner = nullptr;
  switch (node->role) {
  case Role::Component:
    // Deleted without its last release: its extensions go now, and may not make new ones.
    node->dying = true;
    DropBindings(*static_cast<ComponentNode*>(node));
    break;
  case Role::Extension:
  case Role::Adapter: {
    auto* binding = static_cast<ExtensionNode*>(node);
    if (wasParked)
      ;
    else if (node->role == Role::Extension)
      ++TheCounters().extensionsDestroyed;
    else
      ++TheCounters().adaptersDestroyed;
    owner = binding->component;
    if (owner)
      if (ComponentNode* slots = AsComponent(Access::NodeOf(owner)))
        slots->Remove(iObject);
    if (node->role == Role::Adapter)
      unused = static_cast<AdapterNode*>(node)->tied;
    break;
  }
  }
  DeleteNode(node);
  Access::NodeOf(iObject) = nullptr;
  if (unused)
    DropIfUnused(unused);
  // A component left with nothing bound loses its node too (made again on the next request).
  if (owner)
    if (ComponentNode* left = AsComponent(Access::NodeOf(owner));
        left && left->count == 0 && !left->dead && !left->dying) {
      DeleteNode(left);
      Access::NodeOf(owner) = nullptr;
    }
}

namespace {
// Late type chains reused from request to request; a request made while one is answered (by a
// condition or a creation function) takes the next one.
class ChainBuffer {
public:
  ChainBuffer() {
    if (Depth() == Pool().size())
      Pool().emplace_back();
    _chain = &Pool()[Depth()++];
    _chain->clear();
  }
  ~ChainBuffer() { --Depth(); }
  ChainBuffer(const ChainBuffer&) = delete;
  ChainBuffer& operator=(const ChainBuffer&) = delete;
  std::vector<const char*>& Chain() { return *_chain; }

private:
  static std::deque<std::vector<const char*>>& Pool() {
    static std::deque<std::vector<const char*>> pool;
    return pool;
  }
  static std::size_t& Depth() {
    static std::size_t depth = 0;
    return depth;
  }
  std::vector<const char*>* _chain;
};

HRESULT Answer(Entry* iEntry, QAXBaseUnknown* iComponent, void** oPtr) {
  return AnswerBy(iEntry, iComponent, oPtr);
}

// The walk over the registry itself, from a chain position and an index in that late type's list.
HRESULT WalkRegistry(Registry& iRegistry, QAXBaseUnknown* iComponent, const IID& iIID,
                     const std::vector<const char*>& iChain, std::size_t iChainIndex,
                     std::size_t iListIndex, void** oPtr) {
  for (std::size_t c = iChainIndex; c < iChain.size(); ++c) {
    const std::vector<Entry*>* entries = iRegistry.FindEntries(iIID, iChain[c]);
    if (!entries)
      continue;
    // By index: a creation function may register further entries meanwhile.
    for (std::size_t i = c == iChainIndex ? iListIndex : 0; i < entries->size(); ++i) {
      Entry* entry = (*entries)[i];
      if (entry->condition && entry->condition(iComponent) != 1)
        continue;
      return Answer(entry, iComponent, oPtr);
    }
  }
  return E_NOINTERFACE;
}

// The walk answered on the component; its chain stays unchanged meanwhile.
[[gnu::noinline]] HRESULT FollowConditions(Registry& iRegistry, QAXBaseUnknown* iComponent,
                                           const IID& iIID, const std::vector<const char*>& iChain,
                                           const std::shared_ptr<const Walk>& iFound, void** oPtr) {
  const unsigned long generation = iRegistry.Generation();
  // Kept from the first condition on: a condition may make requests that replace the cache's
  // handle, or change the dictionary and drop the list.
  std::shared_ptr<const Walk> kept;
  const Walk& walk = *iFound;
  for (const WalkStep& step : walk) {
    if (step.entry->condition) {
      if (!kept)
        kept = iFound;
      const int holds = step.entry->condition(iComponent);
      // The condition changed the dictionary: the rest of the walk is the registry's own.
      if (holds != 1 && iRegistry.Generation() != generation)
        return WalkRegistry(iRegistry, iComponent, iIID, iChain, step.chainIndex,
                            step.listIndex + 1, oPtr);
      if (holds != 1)
        continue;
    }
    return Answer(step.entry, iComponent, oPtr);
  }
  return E_NOINTERFACE;
}

// Most walks answer at a first entry that has no condition: that step in line.
inline HRESULT FollowWalk(Registry& iRegistry, QAXBaseUnknown* iComponent, const IID& iIID,
                          const std::vector<const char*>& iChain,
                          const std::shared_ptr<const Walk>& iFound, void** oPtr) {
  if (const Walk& walk = *iFound; !walk.empty() && !walk.front().entry->condition)
    return Answer(walk.front().entry, iComponent, oPtr);
  return FollowConditions(iRegistry, iComponent, iIID, iChain, iFound, oPtr);
}

// What every request asks first; true when that answers it.
bool AnsweredFirst(QAXBaseUnknown* iComponent, const IID& iIID, HRESULT& oResult, void** oPtr) {
  if (iIID == IID_QAXBaseUnknown) {
    iComponent->AddRef();
    *oPtr = iComponent;
    oResult = S_OK;
    return true;
  }
  if (const Node* node = Access::NodeOf(iComponent); node && (node->dead || node->dying)) {
    oResult = E_NOINTERFACE;
    return true;
  }
  return false;
}
} // namespace

HRESULT ResolveInterface(QAXBaseUnknown* iComponent, const IID& iIID, void** oPtr) {
  HRESULT first;
  if (AnsweredFirst(iComponent, iIID, first, oPtr))
    return first;
  Registry& registry = Registry::Get();
  // An interface nothing serves has an empty walk (asked once the recent walks miss).
  ChainBuffer buffer;
  std::vector<const char*>& chain = buffer.Chain();
  iComponent->GetLateTypeChain(chain);
  return FollowWalk(registry, iComponent, iIID, chain,
                    AnswerCache::Get().Find(registry, iIID, chain), oPtr);
}

HRESULT ResolveInterfaceOnChain(QAXBaseUnknown* iComponent, const IID& iIID,
                                const std::vector<const char*>& iChain, std::uint64_t iSerial,
                                void** oPtr) {
  HRESULT first;
  if (AnsweredFirst(iComponent, iIID, first, oPtr))
    return first;
  Registry& registry = Registry::Get();
  return FollowWalk(registry, iComponent, iIID, iChain,
                    AnswerCache::Get().FindBySerial(registry, iIID, iSerial, iChain), oPtr);
}

const unsigned long& DictionaryGeneration() {
  return Registry::Get().Generation();
}

Entry* UnconditionalAnswer(const IID& iIID, const std::vector<const char*>& iChain,
                           std::uint64_t iSerial, bool& oNone) {
  Registry& registry = Registry::Get();
  const Walk& walk = *AnswerCache::Get().FindBySerial(registry, iIID, iSerial, iChain);
  oNone = walk.empty();
  return !walk.empty() && !walk.front().entry->condition ? walk.front().entry : nullptr;
}

bool DictionaryMayAnswer(const std::vector<const char*>& iChain, const IID& iIID) {
  Registry& registry = Registry::Get();
  return registry.HasEntries(iIID) && !AnswerCache::Get().Find(registry, iIID, iChain)->empty();
}

} // namespace qax::om
