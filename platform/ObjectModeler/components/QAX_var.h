// Typed handles: QAX_var<X> holds one reference on an X interface pointer, or nothing.
//   - from X* (or a class deriving from X): AddRef;
//   - from any other QAXBaseUnknown pointer or handle: QueryInterface with X's identifier, null on
//     refusal (the old pointer is released);
//   - operator-> on a null handle throws QAXNullHandleException naming X;
//   - operator X*() gives the raw pointer without a reference; == compares interface pointers
//     (identity of components compares GetImpl()).
// Assigning a returned pointer that already carries a reference adds a second one: the caller
// still releases the returned pointer. Each interface header gives `typedef QAX_var<X> X_var;`.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "QAXBaseUnknown.h"

// The null handle value: `h = NULL_var`, `h == NULL_var`, `return NULL_var`.
struct QAXNullVar {};
inline constexpr QAXNullVar NULL_var{};

// Throws QAXNullHandleException(iInterfaceName).
[[noreturn]] void QAXThrowNullHandle(const char* iInterfaceName);

template <class X> class QAX_var {
public:
  QAX_var() noexcept = default;
  QAX_var(QAXNullVar) noexcept {}
  QAX_var(std::nullptr_t) noexcept {}
  template <class Y> QAX_var(Y* iPtr) { Take(iPtr); }
  QAX_var(const QAX_var& iOther) : _ptr(iOther._ptr) {
    if (_ptr)
      _ptr->AddRef();
  }
  QAX_var(QAX_var&& iOther) noexcept : _ptr(std::exchange(iOther._ptr, nullptr)) {}
  template <class Y> QAX_var(const QAX_var<Y>& iOther) { Take(static_cast<Y*>(iOther)); }
  ~QAX_var() {
    if (_ptr)
      _ptr->Release();
  }

  QAX_var& operator=(const QAX_var& iOther) {
    QAX_var copy(iOther);
    Swap(copy);
    return *this;
  }
  QAX_var& operator=(QAX_var&& iOther) noexcept {
    QAX_var moved(std::move(iOther));
    Swap(moved);
    return *this;
  }
  template <class Y> QAX_var& operator=(Y* iPtr) {
    QAX_var other(iPtr);
    Swap(other);
    return *this;
  }
  template <class Y> QAX_var& operator=(const QAX_var<Y>& iOther) {
    QAX_var other(iOther);
    Swap(other);
    return *this;
  }
  QAX_var& operator=(QAXNullVar) {
    QAX_var none;
    Swap(none);
    return *this;
  }

  X* operator->() const {
    if (!_ptr)
      QAXThrowNullHandle(X::ClassName());
    return _ptr;
  }
  operator X*() const noexcept { return _ptr; }
  bool operator!() const noexcept { return _ptr == nullptr; }

  friend bool operator==(const QAX_var& iHandle, QAXNullVar) noexcept { return !iHandle._ptr; }
  friend bool operator!=(const QAX_var& iHandle, QAXNullVar) noexcept { return iHandle._ptr; }
  template <class Y> bool operator==(const QAX_var<Y>& iOther) const noexcept {
    return static_cast<const void*>(_ptr) == static_cast<const void*>(static_cast<Y*>(iOther));
  }
  template <class Y> bool operator!=(const QAX_var<Y>& iOther) const noexcept {
    return !(*this == iOther);
  }

private:
  template <class Y> friend QAX_var<Y> QAXAdopt(Y* iPtr);
  // Takes over the reference iPtr carries: no count changes hands.
  struct Adopting {};
  QAX_var(X* iPtr, Adopting) noexcept : _ptr(iPtr) {}

  template <class Y> void Take(Y* iPtr) {
    if (!iPtr)
      return;
    if constexpr (std::is_base_of_v<X, Y>) {
      _ptr = iPtr;
      _ptr->AddRef();
    } else {
      void* found = nullptr;
      if (SUCCEEDED(iPtr->QueryInterface(X::ClassId(), &found)))
        _ptr = static_cast<X*>(found);
    }
  }
  void Swap(QAX_var& ioOther) noexcept { std::swap(_ptr, ioOther._ptr); }

  X* _ptr = nullptr;
};

typedef QAX_var<QAXBaseUnknown> QAXBaseUnknown_var;

// A handle that takes over the one reference a getter handed out with iPtr (null stays null).
template <class X> QAX_var<X> QAXAdopt(X* iPtr) {
  return QAX_var<X>(iPtr, typename QAX_var<X>::Adopting{});
}
