/*
 * Remembers which dictionary entries to try for an interface identifier and a chain of late type
 * names. Find synchronises with the registry, looks in a small array of recent answers, then in
 * hashed slots, and builds the list from the registry last. FillSerialSlot puts a further level on
 * top, keyed by a serial number. Answers are shared and constant, so replacing a slot leaves a
 * walk that a caller still holds intact.
 */
#include "QAXOmAnswerCache.h"

#include <cstdint>
#include <cstring>

namespace qax::om {

namespace {

// The same addresses holding the same texts.
bool SameChain(const std::vector<const char*>& iKept, const std::vector<std::string>& iNames,
               const std::vector<const char*>& iChain) {
  // Equal addresses are not enough, since memory freed by one name may later hold another; the
  // kept copies of the texts settle it.
  const std::size_t n = iChain.size();
  if (iKept.size() != n || iNames.size() != n)
    return false;
  for (std::size_t i = 0; i < n; ++i)
    if (iKept[i] != iChain[i] || std::strcmp(iNames[i].c_str(), iChain[i]) != 0)
      return false;
  return true;
}
bool SameNames(const std::vector<std::string>& iNames, const std::vector<const char*>& iChain) {
  if (iNames.size() != iChain.size())
    return false;
  for (std::size_t i = 0; i < iChain.size(); ++i)
    if (std::strcmp(iNames[i].c_str(), iChain[i]) != 0)
      return false;
  return true;
}
std::shared_ptr<const Walk> MakeWalk(Registry& iRegistry, const IID& iIID,
                                     const std::vector<const char*>& iChain) {
  // The order is chain position first, then registration order. Two entries for A and one for B in
  // the chain A, B give (A, 0), (A, 1), (B, 0).
  auto walk = std::make_shared<Walk>();
  for (std::size_t c = 0; c < iChain.size(); ++c)
    if (const std::vector<Entry*>* entries = iRegistry.FindEntries(iIID, iChain[c]))
      for (std::size_t i = 0; i < entries->size(); ++i)
        walk->push_back({(*entries)[i], c, i});
  return walk;
}
} // namespace

AnswerCache& AnswerCache::Get() {
  static AnswerCache* cache = new AnswerCache; // never destroyed, like the registry
  return *cache;
}

void AnswerCache::Reset(Registry& iRegistry) {
  _slots.clear();
  // Dropping the walk is enough to empty a recent slot, because Find tests it before the key.
  for (Slot& slot : _recent)
    slot.walk.reset();
  for (SerialSlot& slot : _bySerial) {
    slot.serial = 0;
    slot.walk.reset();
  }
  _size = 0;
  _generation = iRegistry.Generation();
}

const std::shared_ptr<const Walk>&
AnswerCache::FillSerialSlot(SerialSlot& ioSlot, Registry& iRegistry, const IID& iIID,
                            std::uint64_t iSerial, const std::vector<const char*>& iChain) {
  // The lookup goes first because it synchronises the cache; the slot is written only once the
  // answer is known.
  std::shared_ptr<const Walk> walk = Find(iRegistry, iIID, iChain);
  ioSlot.serial = iSerial;
  ioSlot.iid = iIID;
  ioSlot.walk = std::move(walk);
  return ioSlot.walk;
}

const std::shared_ptr<const Walk>& AnswerCache::Find(Registry& iRegistry, const IID& iIID,
                                                     const std::vector<const char*>& iChain) {
  Sync(iRegistry);
  // Each key has one possible place, so a different key landing there simply replaces it. The
  // answer is a reference into that place: copy the shared pointer to keep the walk beyond the
  // next lookup.
  const std::size_t recentIndex =
      (iIID.Data1 ^ iIID.Data4[7] ^ iChain.size() ^
       (iChain.empty() ? 0 : reinterpret_cast<std::uintptr_t>(iChain.front()) >> 3)) %
      _recent.size();
  Slot& recent = _recent[recentIndex];
  if (recent.walk && SameIID(recent.iid, iIID) && SameChain(recent.chain, recent.names, iChain))
    return recent.walk;
  std::shared_ptr<const Walk> walk = FindSlot(iRegistry, iIID, iChain);
  recent.iid = iIID;
  // Keeps the addresses and copies of the texts, the two things SameChain compares.
  recent.chain.assign(iChain.begin(), iChain.end());
  recent.names.assign(iChain.begin(), iChain.end());
  recent.walk = std::move(walk);
  return recent.walk;
}

std::shared_ptr<const Walk> AnswerCache::FindSlot(Registry& iRegistry, const IID& iIID,
                                                  const std::vector<const char*>& iChain) {
  // Interfaces nothing serves are not remembered by chain.
  if (!iRegistry.HasEntries(iIID)) {
    // One empty walk serves all such interfaces, so asking for them adds no slots however many
    // chains ask.
    static const std::shared_ptr<const Walk> none = std::make_shared<const Walk>();
    return none;
  }
  std::size_t hash = QAXIIDHash{}(iIID);
  // Hashes addresses rather than texts, so equal names at other addresses get a slot of their own.
  // Multiplying before mixing makes the order of the chain count.
  for (const char* p : iChain)
    hash = hash * 1099511628211ull ^ std::hash<const void*>{}(p);
  std::vector<Slot>& bucket = _slots[hash];
  for (Slot& slot : bucket) {
    // Different keys can share a hash, so the identifier and the addresses are compared in full.
    if (slot.iid != iIID || slot.chain != iChain)
      continue;
    if (SameNames(slot.names, iChain))
      return slot.walk;
    // The same addresses now hold other late types.
    slot.names.assign(iChain.begin(), iChain.end());
    // The slot is rewritten in place, so _size, which counts slots, stays the same.
    slot.walk = MakeWalk(iRegistry, iIID, iChain);
    return slot.walk;
  }
  bucket.push_back({iIID, iChain, std::vector<std::string>(iChain.begin(), iChain.end()),
                    MakeWalk(iRegistry, iIID, iChain)});
  ++_size;
  return bucket.back().walk;
}

} // namespace qax::om
