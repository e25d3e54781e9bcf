#include "HostMemory.h"

#include "QAXSpecValue.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) ||                         \
    __has_feature(thread_sanitizer)
#define KELVORY_HOST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KELVORY_HOST_SANITIZED 1
#endif

namespace kelvory::host {

void PrepareHeap(bool iHugePages) {
  qax::spec::AdviseHugeSlabs(iHugePages);
#if defined(__GLIBC__) && !defined(KELVORY_HOST_SANITIZED)
  // A command lives for one job and its objects are small and many: hundreds of megabytes of
  // them for a large catalog. Touched page by page, such a heap costs a fault per 4 KiB and a
  // TLB full of misses; here the heap grows into address space reserved at once and backed by
  // huge pages where the system offers them. Nothing of it is resident until it is used.
  constexpr std::size_t kHugePage = std::size_t(2) << 20;
  constexpr int kReserve = 1 << 30;
  constexpr int kLaterGrowth = 64 << 20;

  // Memory freed at the top of the heap is soon asked for again: it stays, so the reserve does.
  mallopt(M_TRIM_THRESHOLD, 0x7fffffff);
  // Blocks up to the largest mapping threshold come from the heap too, not from mappings made
  // and unmade (and faulted in again) at each use.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  if (mallopt(M_TOP_PAD, kReserve) != 1)
    return;
  // A block larger than what is left at the top makes the heap grow by the pad.
  void* block = std::malloc(std::size_t(1) << 20);
  mallopt(M_TOP_PAD, kLaterGrowth);
  if (!block)
    return;
  const auto from = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
  std::free(block);
  const auto to = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kHugePage - 1);
  if (iHugePages && to > from)
    madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // a hint: failure is fine
#endif
}

} // namespace kelvory::host
