// An attribute name as a compiled expression reads it: the text, its hash, and a slot hint. An
// instance whose attributes follow a fixed layout (a numbered order of names) may note where the
// name stood in that layout and find it there again without comparing texts; a hint is kept per
// layout id, so one compiled expression stays correct over instances of different layouts.
#pragma once

#include <atomic>
#include <cstdint>

#include "QAXUnicodeString.h"

namespace qax::knowledge {

class AttributeName {
public:
  explicit AttributeName(QAXUnicodeString iText)
      : _text(std::move(iText)), _hash(_text.ComputeHashKey()) {}
  AttributeName(const AttributeName&) = delete;
  AttributeName& operator=(const AttributeName&) = delete;

  const QAXUnicodeString& GetText() const { return _text; }
  unsigned int GetHash() const { return _hash; } // QAXUnicodeString::ComputeHashKey

  // The slot noted for layout iLayoutId, or -1.
  int GetSlotHint(std::uint32_t iLayoutId) const {
    const std::uint64_t h = _hint.load(std::memory_order_relaxed);
    return iLayoutId != 0 && std::uint32_t(h >> 32) == iLayoutId ? int(std::uint32_t(h)) : -1;
  }
  void SetSlotHint(std::uint32_t iLayoutId, int iSlot) const {
    _hint.store(std::uint64_t(iLayoutId) << 32 | std::uint32_t(iSlot), std::memory_order_relaxed);
  }

  // A layout id never handed out before (never 0).
  static std::uint32_t NewLayoutId();

private:
  QAXUnicodeString _text;
  unsigned int _hash;
  mutable std::atomic<std::uint64_t> _hint{0};
};

} // namespace qax::knowledge
