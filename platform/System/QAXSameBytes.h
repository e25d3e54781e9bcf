// Equality of short runs of bytes (names, attribute texts) without a call to memcmp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qax {

// Whether the n bytes at a and b are equal. Up to 16 bytes are compared in two words that may
// overlap; longer runs by memcmp.
[[gnu::always_inline]] inline bool SameBytes(const void* iA, const void* iB, std::size_t n) {
  const auto* a = static_cast<const unsigned char*>(iA);
  const auto* b = static_cast<const unsigned char*>(iB);
  if (n >= 8 && n <= 16) {
    std::uint64_t a0, b0, a1, b1;
    std::memcpy(&a0, a, 8);
    std::memcpy(&b0, b, 8);
    std::memcpy(&a1, a + n - 8, 8);
    std::memcpy(&b1, b + n - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  if (n >= 4 && n < 8) {
    std::uint32_t a0, b0, a1, b1;
    std::memcpy(&a0, a, 4);
    std::memcpy(&b0, b, 4);
    std::memcpy(&a1, a + n - 4, 4);
    std::memcpy(&b1, b + n - 4, 4);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  if (n < 4) {
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != b[i])
        return false;
    return true;
  }
  return std::memcmp(a, b, n) == 0;
}

} // namespace qax
