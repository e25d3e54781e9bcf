// An attribute name as a compiled expression reads it: the text, its hash, and a slot hint that
// an instance may use to find the attribute again without a search. The hint is only a guess:
// an instance checks it before trusting it, so one compiled expression stays correct over
// instances that order their attributes differently.
#pragma once

#include <atomic>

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

  int GetSlotHint() const { return _slotHint.load(std::memory_order_relaxed); }
  void SetSlotHint(int iSlot) const { _slotHint.store(iSlot, std::memory_order_relaxed); }

private:
  QAXUnicodeString _text;
  unsigned int _hash;
  mutable std::atomic<int> _slotHint{-1};
};

} // namespace qax::knowledge
