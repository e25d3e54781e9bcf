// Knowledge booleans: what knowledge operations answer where a yes/no is asked for.
#pragma once

namespace QAXFep {
typedef unsigned char Boolean;
inline constexpr Boolean False = 0;
inline constexpr Boolean True = 1;
} // namespace QAXFep
