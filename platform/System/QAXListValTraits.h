// How value lists compare their elements. Typed handles (an element whose operator-> answers a
// pointer, to a QAXBaseUnknown-derived type, and that converts to that pointer) compare by
// component identity (GetImpl); every other element compares with ==. Specialise
// QAXListValTraits<E> for another rule; a specialisation that offers Key(e) (hashable, equal keys
// for equal elements) lets RemoveDuplicates work in linear time.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "QAXBaseUnknown.h"

namespace qax::list {

// Decided without looking at the pointed type, so that a handle on a type only declared so far
// is still seen as a handle (its comparison then needs the complete type).
template <class E>
concept HandleLike = requires(E& e) {
  requires std::is_pointer_v<decltype(e.operator->())>;
  {static_cast<decltype(e.operator->())>(e)};
};

template <class E>
concept Hashable = requires(const E& e) {
  { std::hash<E>{}(e) } -> std::convertible_to<std::size_t>;
};

} // namespace qax::list

template <class E> struct QAXListValTraits {
  static bool Equal(const E& iA, const E& iB) { return iA == iB; }
  static const E& Key(const E& iE) requires qax::list::Hashable<E> { return iE; }
};

template <class E>
requires qax::list::HandleLike<E>
struct QAXListValTraits<E> {
  // The component behind the handle, or null; no reference is added.
  static QAXBaseUnknown* Key(const E& iE) {
    E& e = const_cast<E&>(iE);
    QAXBaseUnknown* p = static_cast<decltype(e.operator->())>(e);
    return p ? p->GetImpl() : nullptr;
  }
  static bool Equal(const E& iA, const E& iB) { return Key(iA) == Key(iB); }
};
