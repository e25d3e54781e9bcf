#include "QAXOmNode.h"

#include <algorithm>
#include <deque>

#include "QAXOmAnswerCache.h"
#include "QAXOmRegistry.h"

namespace qax::om {

namespace {
QAXBaseUnknown* gFirstLive = nullptr;

// Adapters, then extension objects, newest first. Those still referenced elsewhere are orphaned
// (they delete themselves at their last release); the others are destroyed.
void DropBindings(Node& ioNode) {
  while (!ioNode.adapters.empty() || !ioNode.extensions.empty()) {
    std::vector<AdapterSlot> adapters;
    adapters.swap(ioNode.adapters);
    for (auto it = adapters.rbegin(); it != adapters.rend(); ++it) {
      Node* a = Access::NodeOf(it->adapter);
      a->component = nullptr;
      a->tied = nullptr;
      if (Access::Count(it->adapter) == 0)
        Access::Delete(it->adapter);
    }
    std::vector<ExtensionSlot> extensions;
    extensions.swap(ioNode.extensions);
    for (auto it = extensions.rbegin(); it != extensions.rend(); ++it) {
      Access::NodeOf(it->object)->component = nullptr;
      if (Access::Count(it->object) == 0)
        Access::Delete(it->object);
    }
  }
}
} // namespace

Counters& TheCounters() {
  static Counters counters;
  return counters;
}

Node& Access::EnsureNode(QAXBaseUnknown* iObject) {
  if (!iObject->_omNode)
    iObject->_omNode = new Node;
  return *iObject->_omNode;
}

QAXBaseUnknown* Access::FirstLive() {
  return gFirstLive;
}

void Access::Link(QAXBaseUnknown* iObject) {
  iObject->_omNextLive = gFirstLive;
  if (gFirstLive)
    gFirstLive->_omPrevLive = iObject;
  gFirstLive = iObject;
}

void Access::Unlink(QAXBaseUnknown* iObject) {
  if (iObject->_omPrevLive)
    iObject->_omPrevLive->_omNextLive = iObject->_omNextLive;
  else if (gFirstLive == iObject)
    gFirstLive = iObject->_omNextLive;
  if (iObject->_omNextLive)
    iObject->_omNextLive->_omPrevLive = iObject->_omPrevLive;
  iObject->_omPrevLive = iObject->_omNextLive = nullptr;
}

void DestroyComponent(QAXBaseUnknown* iComponent) {
  if (Node* node = Access::NodeOf(iComponent)) {
    if (node->dying)
      return;
    node->dying = true;
    DropBindings(*node);
  }
  Access::Delete(iComponent);
}

void FreeNode(QAXBaseUnknown* iObject) {
  Node* node = Access::NodeOf(iObject);
  switch (node->role) {
  case Role::Component:
    // Deleted without its last release: its extensions go now, and may not make new ones.
    node->dying = true;
    DropBindings(*node);
    break;
  case Role::Extension:
    ++TheCounters().extensionsDestroyed;
    if (node->component) {
      auto& list = Access::NodeOf(node->component)->extensions;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const ExtensionSlot& s) { return s.object == iObject; }),
                 list.end());
    }
    break;
  case Role::Adapter:
    ++TheCounters().adaptersDestroyed;
    if (node->component) {
      auto& list = Access::NodeOf(node->component)->adapters;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const AdapterSlot& s) { return s.adapter == iObject; }),
                 list.end());
    }
    break;
  }
  delete node;
  Access::NodeOf(iObject) = nullptr;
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
  QAXBaseUnknown* answer =
      iEntry->factory ? iEntry->factory(iComponent) : iEntry->create(iComponent, nullptr);
  if (!answer)
    return E_NOINTERFACE;
  *oPtr = answer;
  return S_OK;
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
} // namespace

HRESULT ResolveInterface(QAXBaseUnknown* iComponent, const IID& iIID, void** oPtr) {
  if (iIID == IID_QAXBaseUnknown) {
    iComponent->AddRef();
    *oPtr = iComponent;
    return S_OK;
  }
  if (const Node* node = Access::NodeOf(iComponent); node && (node->dead || node->dying))
    return E_NOINTERFACE;
  Registry& registry = Registry::Get();
  // An interface nothing serves has an empty walk (asked once the recent walks miss).
  ChainBuffer buffer;
  std::vector<const char*>& chain = buffer.Chain();
  iComponent->GetLateTypeChain(chain);
  const unsigned long generation = registry.Generation();
  const std::shared_ptr<const Walk> walk = AnswerCache::Get().Find(registry, iIID, chain);
  for (const WalkStep& step : *walk) {
    if (step.entry->condition) {
      const int holds = step.entry->condition(iComponent);
      // The condition changed the dictionary: the rest of the walk is the registry's own.
      if (holds != 1 && registry.Generation() != generation)
        return WalkRegistry(registry, iComponent, iIID, chain, step.chainIndex, step.listIndex + 1,
                            oPtr);
      if (holds != 1)
        continue;
    }
    return Answer(step.entry, iComponent, oPtr);
  }
  return E_NOINTERFACE;
}

bool DictionaryMayAnswer(const std::vector<const char*>& iChain, const IID& iIID) {
  Registry& registry = Registry::Get();
  return registry.HasEntries(iIID) && !AnswerCache::Get().Find(registry, iIID, iChain)->empty();
}

} // namespace qax::om
