// The graphic attributes of primitives: two words, stored and shown, never interpreted.
#pragma once

#include <cstdint>

class QAXGraphicAttributeSet {
public:
  QAXGraphicAttributeSet(uint32_t iFirst = 0, uint32_t iSecond = 0)
      : _first(iFirst), _second(iSecond) {}
  uint32_t GetFirst() const { return _first; }
  uint32_t GetSecond() const { return _second; }

private:
  uint32_t _first, _second;
};
