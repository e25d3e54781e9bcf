#include "QAXSpecValue.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

namespace qax::spec {

namespace {
// A slab serves blocks of one size, rounded to 8 bytes, and goes back when its last block does.
// Not under the address sanitizer, which must see every block.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSlabbed = false;
#else
constexpr bool kSlabbed = true;
#endif
constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::size_t kStep = 8;
constexpr std::size_t kLargest = 256;
struct FreeBlock {
  FreeBlock* next;
};
struct Slab {
  Slab* prev;
  Slab* next;
  FreeBlock* free;
  uint32_t live;
  uint32_t fresh; // blocks never handed out start at this index
  uint32_t size;
  bool withRoom;
  uint32_t blocks; // how many it holds: no division per block handed out
};
constexpr std::size_t kBlocksAt = (sizeof(Slab) + 15) / 16 * 16;
Slab* gWithRoom[kLargest / kStep]; // per size, the slabs with a block to give

std::size_t BlocksIn(const Slab* iSlab) {
  return (kSlabBytes - kBlocksAt) / iSlab->size;
}
void LinkSlab(Slab* iSlab) {
  Slab*& head = gWithRoom[iSlab->size / kStep - 1];
  iSlab->prev = nullptr;
  iSlab->next = head;
  if (head)
    head->prev = iSlab;
  head = iSlab;
  iSlab->withRoom = true;
}
void UnlinkSlab(Slab* iSlab) {
  if (iSlab->prev)
    iSlab->prev->next = iSlab->next;
  else
    gWithRoom[iSlab->size / kStep - 1] = iSlab->next;
  if (iSlab->next)
    iSlab->next->prev = iSlab->prev;
  iSlab->withRoom = false;
}
// Slabs are cut from 2 MiB chunks the kernel may back with huge pages: a catalog of 100 000
// descriptions fills ~150 MB of them, and faulting that in 4 KiB at a time costs more than filling
// it.
constexpr std::size_t kChunkBytes = 2u << 20;
unsigned char* gChunkNext = nullptr;
unsigned char* gChunkEnd = nullptr;
bool gHugeChunks = true;
void* MapAligned(std::size_t iBytes) {
  void* mapped =
      mmap(nullptr, 2 * iBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED)
    throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t at = (start + iBytes - 1) & ~(iBytes - 1);
  if (at > start)
    munmap(mapped, at - start);
  munmap(reinterpret_cast<void*>(at + iBytes), start + iBytes - at);
  return reinterpret_cast<void*>(at);
}
// At an address that is a multiple of its size: a block finds its slab by its address.
Slab* NewSlab(uint32_t iSize) {
  if (gChunkNext == gChunkEnd) {
    gChunkNext = static_cast<unsigned char*>(MapAligned(kChunkBytes));
    gChunkEnd = gChunkNext + kChunkBytes;
    // Only a hint: without huge pages the chunk is paged as before.
    if (gHugeChunks)
      madvise(gChunkNext, kChunkBytes, MADV_HUGEPAGE);
  }
  const auto at = reinterpret_cast<std::uintptr_t>(gChunkNext);
  gChunkNext += kSlabBytes;
  auto* slab = reinterpret_cast<Slab*>(at);
  *slab = Slab{};
  slab->size = iSize;
  slab->blocks = uint32_t(BlocksIn(slab));
  LinkSlab(slab);
  return slab;
}

// Shared runs made lately, by a hash of their length and of the words at both ends (a link name
// starts with its target and ends with its document's name).
unsigned char* gRecentRuns[256];
std::size_t RunSlot(const void* iData, uint32_t iSize) {
  const auto* p = static_cast<const unsigned char*>(iData);
  uint64_t h = uint64_t(iSize) * 0x9E3779B97F4A7C15ull;
  auto mix = [&](std::size_t at) {
    uint64_t w = 0;
    std::memcpy(&w, p + at, std::min<std::size_t>(sizeof w, iSize - at));
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
  };
  for (std::size_t at : {std::size_t(0), std::size_t(8)})
    if (at < iSize)
      mix(at);
  for (std::size_t back : {std::size_t(16), std::size_t(8)})
    if (iSize > back + 8)
      mix(iSize - back);
  return std::size_t(h >> 56);
}

auto Lower(ValueTable::Entries& v, int iAttr) {
  return std::lower_bound(v.begin(), v.end(), iAttr,
                          [](const LocalValue& a, int b) { return a.attr < b; });
}
} // namespace

void AdviseHugeSlabs(bool iAdvise) {
  gHugeChunks = iAdvise;
}

namespace {
// A new slab, or the last block of one: out of line, so that the common case saves no registers.
[[gnu::noinline]] void* AllocateSlow(std::size_t iSize) {
  if (!kSlabbed || iSize == 0 || iSize > kLargest)
    return ::operator new(iSize);
  const auto size = uint32_t((iSize + kStep - 1) / kStep * kStep);
  Slab* slab = gWithRoom[size / kStep - 1];
  if (!slab)
    slab = NewSlab(size);
  void* block = nullptr;
  if (FreeBlock* f = slab->free) {
    slab->free = f->next;
    block = f;
  } else {
    block = reinterpret_cast<unsigned char*>(slab) + kBlocksAt + std::size_t(slab->fresh++) * size;
  }
  ++slab->live;
  if (!slab->free && slab->fresh == slab->blocks)
    UnlinkSlab(slab);
  return block;
}
} // namespace

void* AllocateSmall(std::size_t iSize) {
  if (!kSlabbed || iSize - 1 >= kLargest)
    return AllocateSlow(iSize);
  const std::size_t size = (iSize + kStep - 1) & ~(kStep - 1);
  Slab* slab = gWithRoom[size / kStep - 1];
  // A slab with room that keeps some after this block: a freed block, or one never handed out.
  if (slab) [[likely]] {
    if (FreeBlock* f = slab->free) {
      if (f->next || slab->fresh < slab->blocks) [[likely]] {
        slab->free = f->next;
        ++slab->live;
        return f;
      }
    } else if (slab->fresh + 1 < slab->blocks) [[likely]] {
      ++slab->live;
      return reinterpret_cast<unsigned char*>(slab) + kBlocksAt + std::size_t(slab->fresh++) * size;
    }
  }
  return AllocateSlow(iSize);
}

void FreeSmall(void* iPtr, std::size_t iSize) {
  if (!iPtr)
    return;
  if (!kSlabbed || iSize == 0 || iSize > kLargest) {
    ::operator delete(iPtr);
    return;
  }
  auto* slab = reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(iPtr) & ~(kSlabBytes - 1));
  auto* f = static_cast<FreeBlock*>(iPtr);
  f->next = slab->free;
  slab->free = f;
  --slab->live;
  if (!slab->withRoom)
    LinkSlab(slab);
  // An empty slab goes back, unless it is the only one of its size with room.
  if (slab->live == 0 && (slab->prev || slab->next)) {
    UnlinkSlab(slab);
    munmap(slab, kSlabBytes);
  }
}

template <bool Shared>
std::uintptr_t PackedBytes<Shared>::MakeBlock(const void* iData, std::size_t iSize) {
  if (iSize == 0)
    return 0;
  if (iSize > UINT32_MAX - kHead)
    throw std::length_error("a value of more than 4 GiB");
  const auto n = uint32_t(iSize);
  [[maybe_unused]] unsigned char** recent = nullptr;
  if constexpr (Shared) {
    recent = &gRecentRuns[RunSlot(iData, n)];
    if (*recent && Word(*recent, 0) == n && Word(*recent, 1) < UINT32_MAX &&
        std::memcmp(*recent + kHead, iData, n) == 0)
      return Copy(reinterpret_cast<std::uintptr_t>(*recent));
  }
  auto* block = static_cast<unsigned char*>(AllocateSmall(kHead + n));
  std::memcpy(block, &n, sizeof n);
  if constexpr (Shared) {
    const uint32_t holders = 1;
    std::memcpy(block + sizeof n, &holders, sizeof holders);
    *recent = block;
  }
  std::memcpy(block + kHead, iData, n);
  return reinterpret_cast<std::uintptr_t>(block);
}

template <bool Shared> std::uintptr_t PackedBytes<Shared>::Copy(std::uintptr_t iBlock) {
  auto* block = reinterpret_cast<unsigned char*>(iBlock);
  if (!block)
    return 0;
  if constexpr (Shared) {
    const uint32_t holders = Word(block, 1);
    if (holders < UINT32_MAX) {
      const uint32_t more = holders + 1;
      std::memcpy(block + sizeof(uint32_t), &more, sizeof more);
      return iBlock;
    }
  }
  return MakeBlock(block + kHead, Word(block, 0));
}

template <bool Shared> void PackedBytes<Shared>::Free(std::uintptr_t iBlock) noexcept {
  auto* block = reinterpret_cast<unsigned char*>(iBlock);
  const uint32_t n = Word(block, 0);
  if constexpr (Shared) {
    const uint32_t holders = Word(block, 1) - 1;
    if (holders > 0) {
      std::memcpy(block + sizeof n, &holders, sizeof holders);
      return;
    }
    unsigned char*& recent = gRecentRuns[RunSlot(block + kHead, n)];
    if (recent == block)
      recent = nullptr;
  }
  FreeSmall(block, kHead + n);
}

template class PackedBytes<false>;
template class PackedBytes<true>;

LocalValue* ValueTable::FindAmongMany(int iAttr) {
  auto it = Lower(_values, iAttr);
  return it != _values.end() && it->attr == iAttr ? &*it : nullptr;
}

LocalValue& ValueTable::Ensure(int iAttr, bool iIsList) {
  auto it = Lower(_values, iAttr);
  if (it != _values.end() && it->attr == iAttr)
    return *it;
  const size_t at = size_t(it - _values.begin());
  // A feature valuates a few attributes: room for one more at a time, not twice as many.
  if (_values.size() == _values.capacity())
    _values.reserve(_values.size() < 8 ? _values.size() + 1 : _values.size() * 3 / 2);
  // Most values come in attribute order: the new entry is made in place at the end.
  LocalValue& v = at == _values.size()
                      ? _values.emplace_back()
                      : *_values.insert(_values.begin() + std::ptrdiff_t(at), LocalValue());
  v.attr = iAttr;
  v.isList = iIsList;
  return v;
}

bool ValueTable::Erase(int iAttr) {
  auto it = Lower(_values, iAttr);
  if (it == _values.end() || it->attr != iAttr)
    return false;
  _values.erase(it);
  return true;
}

} // namespace qax::spec
