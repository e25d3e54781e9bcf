// Wraps each call forwarded by a TIE adapter: keeps the per-thread depth of forwarded calls
// (readable by traces) and does nothing else.
#pragma once

class Tie_StackCtx {
public:
  Tie_StackCtx() { ++Depth_(); }
  ~Tie_StackCtx() { --Depth_(); }
  Tie_StackCtx(const Tie_StackCtx&) = delete;
  Tie_StackCtx& operator=(const Tie_StackCtx&) = delete;

  // Forwarded calls in progress on this thread.
  static int Depth() { return Depth_(); }

private:
  static int& Depth_();
};
