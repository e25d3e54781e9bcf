// Exponents of the base quantities a unit measures. Angle counts as a base of its own so that
// radians and metres never convert into each other.
#pragma once

namespace qax::knowledge {

struct Dimension {
  signed char length = 0;
  signed char mass = 0;
  signed char time = 0;
  signed char temperature = 0;
  signed char angle = 0;

  constexpr bool operator==(const Dimension&) const = default;
};

} // namespace qax::knowledge
