// The dictionary entries an interface request walks, per (late type chain, interface), remembered
// between requests (platform internal). A walk stays the registry's: the entries of the first late
// type that has any, in registration order, then those of the next; conditions are still asked at
// every request. Everything remembered is dropped when an entry is added or removed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "QAXOmRegistry.h"

namespace qax::om {

// One step of a walk: the entry, and where it sits in the registry (chain position, index in
// that late type's list), so that a walk interrupted by a dictionary change can go on there.
struct WalkStep {
  Entry* entry;
  std::size_t chainIndex;
  std::size_t listIndex;
};
using Walk = std::vector<WalkStep>;

class AnswerCache {
public:
  static AnswerCache& Get();

  // The walk for iIID along iChain; never null. The handle is the cache's own and may be
  // replaced by the next request: copy it to keep the list alive past that.
  const std::shared_ptr<const Walk>& Find(Registry& iRegistry, const IID& iIID,
                                          const std::vector<const char*>& iChain);

  // The same for a chain known by a number that no other chain content ever has (not 0): a hit
  // compares the number alone, no text.
  // A hit, the common case, in line: one slot's number and interface compared.
  const std::shared_ptr<const Walk>& FindBySerial(Registry& iRegistry, const IID& iIID,
                                                  std::uint64_t iSerial,
                                                  const std::vector<const char*>& iChain) {
    Sync(iRegistry);
    SerialSlot& slot = _bySerial[((iSerial ^ (std::uint64_t(iIID.Data1) << 32 ^ iIID.Data4[7])) *
                                  0x9E3779B97F4A7C15ull) >>
                                 56];
    if (slot.serial == iSerial && SameIID(slot.iid, iIID))
      return slot.walk;
    return FillSerialSlot(slot, iRegistry, iIID, iSerial, iChain);
  }

private:
  // Forgets everything once the dictionary changed or the cache grew too large.
  void Sync(Registry& iRegistry) {
    if (_generation != iRegistry.Generation() || _size >= kMaxSlots)
      Reset(iRegistry);
  }
  void Reset(Registry& iRegistry);
  // Late type chains made afresh for each object would otherwise grow the cache without end.
  static constexpr std::size_t kMaxSlots = 4096;
  std::shared_ptr<const Walk> FindSlot(Registry& iRegistry, const IID& iIID,
                                       const std::vector<const char*>& iChain);

  struct Slot {
    IID iid;
    std::vector<const char*> chain; // by address: the texts are checked at each hit
    std::vector<std::string> names;
    std::shared_ptr<const Walk> walk;
  };

  // By a hash of the interface and the chain's addresses.
  std::unordered_map<std::size_t, std::vector<Slot>> _slots;
  // The walks last answered, by a few bits of the interface and the chain's first address: a walk
  // over many components of one class asks the same question again and again.
  std::array<Slot, 64> _recent;
  struct SerialSlot {
    std::uint64_t serial = 0;
    IID iid{};
    std::shared_ptr<const Walk> walk;
  };
  std::array<SerialSlot, 256> _bySerial;
  [[gnu::noinline]] const std::shared_ptr<const Walk>&
  FillSerialSlot(SerialSlot& ioSlot, Registry& iRegistry, const IID& iIID, std::uint64_t iSerial,
                 const std::vector<const char*>& iChain);
  static bool SameIID(const IID& iA, const IID& iB) {
    std::uint64_t a[2], b[2];
    static_assert(sizeof a == sizeof(IID));
    std::memcpy(a, &iA, sizeof a);
    std::memcpy(b, &iB, sizeof b);
    return a[0] == b[0] && a[1] == b[1];
  }
  std::size_t _size = 0;
  unsigned long _generation = 0;
};

} // namespace qax::om
