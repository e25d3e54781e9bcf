// More forwarders for TIE adapters written with QAXBeginTIE: const operations (the extension
// object is reached from a const adapter as from any other) and operations of eight arguments.
#pragma once

#include <type_traits>

#include "QAXTie.h"

// Generates overriding methods that forward to the extension object's method of the same name.
// Inside a const method this points to a const adapter, so QAXTieSelf casts that const away to let
// QAXTied be called. Each forwarder declares a Tie_StackCtx first; being a local, it lives until
// the forwarded call has returned.
#define QAXTieSelf() const_cast<std::remove_const_t<std::remove_pointer_t<decltype(this)>>*>(this)

// QAXTieConst0(int, Count) yields int Count() const override, returning the extension's Count(). R
// may be void, since C++ lets a void function return a void call.
#define QAXTieConst0(R, M)                                                                         \
  R M() const override {                                                                           \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTieSelf()->QAXTied()->M();                                                           \
  }
#define QAXTieConst1(R, M, A1)                                                                     \
  R M(A1 a1) const override {                                                                      \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTieSelf()->QAXTied()->M(a1);                                                         \
  }
// A type containing a bare comma, such as std::map<K, V>, would split into two macro arguments and
// needs an alias.
#define QAXTieConst2(R, M, A1, A2)                                                                 \
  R M(A1 a1, A2 a2) const override {                                                               \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTieSelf()->QAXTied()->M(a1, a2);                                                     \
  }

// Not const, so QAXTied is called directly. The arguments are passed on as named lvalues.
#define QAXKnowledgeTie8(R, M, A1, A2, A3, A4, A5, A6, A7, A8)                                     \
  R M(A1 a1, A2 a2, A3 a3, A4 a4, A5 a5, A6 a6, A7 a7, A8 a8) override {                           \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTied()->M(a1, a2, a3, a4, a5, a6, a7, a8);                                           \
  }
