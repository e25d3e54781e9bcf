/*
 * Gives each thread its own count of forwarded calls, starting at zero.
 */
#include "Tie_StackCtx.h"

int& Tie_StackCtx::Depth_() {
  thread_local int depth = 0;
  return depth;
}
