// Forwarders of const operations for TIE adapters written with QAXBeginTIE: the extension object
// is reached as for the other forwarders, from a const adapter.
#pragma once

#include <type_traits>

#include "QAXTie.h"

// In a const operation, this points to a const adapter. The expression strips the pointer and then
// the const to name the adapter's own type, so QAXTied can be called as from a non-const operation
// without the macro knowing the class.
#define QAXTieSelf() const_cast<std::remove_const_t<std::remove_pointer_t<decltype(this)>>*>(this)

// The context object is a named local, so it lives until the forwarded call has returned and its
// result is formed.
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
// The final digit of the macro's name is the number of arguments. They are passed on as named
// variables, so a type taken by value is copied once more, while a reference still reaches the
// caller's object.
#define QAXTieConst2(R, M, A1, A2)                                                                 \
  R M(A1 a1, A2 a2) const override {                                                               \
    Tie_StackCtx qaxCtx;                                                                           \
    return QAXTieSelf()->QAXTied()->M(a1, a2);                                                     \
  }
