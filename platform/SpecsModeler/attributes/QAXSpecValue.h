// The local values of a feature (platform internal): one entry per attribute it valuates itself,
// kept sorted by attribute number. A single value, or the octets of an octet list, is `single`;
// list elements are `items` (a local empty list has none). Feature elements point at live
// features of the same document, without a reference: removal clears them.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class QAXSpecFeature;

namespace qax::spec {

// Blocks of a few hundred bytes at most that come by the hundred thousand (feature records, value
// tables, lists): cut from slabs of their size, without the allocator's word and rounding per
// block. Freed with the size they were allocated with.
void* AllocateSmall(std::size_t iSize);
void FreeSmall(void* iPtr, std::size_t iSize);
// Whether the slabs made from now on are advised for huge pages (the default): fewer faults for
// a large catalog, a little more resident memory where slabs are freed and made again.
void AdviseHugeSlabs(bool iAdvise);

using Octets = std::vector<unsigned char>;

// Bytes in one block of their own, their count in front: one word in an element, and a short run
// of them costs one small block instead of a container and its box. No bytes: no block. A
// moved-from run is empty. Immutable: a new value is a new run.
// Runs of up to 7 bytes that are not shared (short texts: names, materials) are in the word
// itself, after a byte that tags and counts them: their bytes are read where the run is, as long
// as it stays there.
// Shared runs (link names, which many values repeat) also count their holders: copies hold the same
// block, and a run made like one made shortly before takes that one.
template <bool Shared> class PackedBytes {
public:
  std::size_t size() const {
    if (IsInline(_word))
      return (_word >> 1) & 7;
    return _word ? Word(Block(), 0) : 0;
  }
  bool empty() const { return !_word; }

protected:
  PackedBytes() = default;
  PackedBytes(const void* iData, std::size_t iSize) : _word(Make(iData, iSize)) {}
  PackedBytes(const PackedBytes& iOther)
      : _word(IsInline(iOther._word) ? iOther._word : Copy(iOther._word)) {}
  PackedBytes(PackedBytes&& iOther) noexcept : _word(std::exchange(iOther._word, 0)) {}
  PackedBytes& operator=(const PackedBytes& iOther) {
    if (this != &iOther)
      *this = PackedBytes(iOther);
    return *this;
  }
  PackedBytes& operator=(PackedBytes&& iOther) noexcept {
    if (this != &iOther) {
      Release();
      _word = std::exchange(iOther._word, 0);
    }
    return *this;
  }
  ~PackedBytes() { Release(); }
  // Never null, so that callers may hand the bytes on to anything that copies them.
  const unsigned char* Bytes() const {
    if (IsInline(_word))
      return reinterpret_cast<const unsigned char*>(&_word) + 1;
    return _word ? Block() + kHead : &kNone;
  }

private:
  static constexpr std::size_t kHead = Shared ? 2 * sizeof(uint32_t) : sizeof(uint32_t);
  static constexpr bool kInline = !Shared && std::endian::native == std::endian::little;
  static constexpr std::size_t kInlineMost = sizeof(std::uintptr_t) - 1;
  static bool IsInline(std::uintptr_t iWord) { return kInline && (iWord & 1); }
  const unsigned char* Block() const { return reinterpret_cast<const unsigned char*>(_word); }
  static uint32_t Word(const unsigned char* iBlock, int i) {
    uint32_t n;
    std::memcpy(&n, iBlock + i * sizeof n, sizeof n);
    return n;
  }
  static std::uintptr_t Make(const void* iData, std::size_t iSize) {
    if (!kInline || iSize > kInlineMost)
      return MakeBlock(iData, iSize);
    if (iSize == 0)
      return 0;
    std::uintptr_t word = (iSize << 1) | 1;
    std::memcpy(reinterpret_cast<unsigned char*>(&word) + 1, iData, iSize);
    return word;
  }
  void Release() {
    if (_word && !IsInline(_word))
      Free(_word);
  }
  static std::uintptr_t MakeBlock(const void* iData, std::size_t iSize);
  static std::uintptr_t Copy(std::uintptr_t iBlock);
  static void Free(std::uintptr_t iBlock) noexcept;
  static constexpr unsigned char kNone = 0;
  std::uintptr_t _word = 0;
};
extern template class PackedBytes<false>;
extern template class PackedBytes<true>;

// A UTF-8 text (any bytes, NUL included).
class Text : public PackedBytes<false> {
public:
  Text() = default;
  Text(std::string_view iValue) : PackedBytes(iValue.data(), iValue.size()) {}
  Text(const std::string& iValue) : Text(std::string_view(iValue)) {}
  Text(const char* iValue) : Text(std::string_view(iValue)) {}
  std::string_view view() const {
    return std::string_view(reinterpret_cast<const char*>(Bytes()), size());
  }
  operator std::string_view() const { return view(); }
  bool operator==(const Text& iOther) const { return view() == iOther.view(); }
};

// Octets of an octet list or a link name.
class OctetsBox : public PackedBytes<true> {
public:
  OctetsBox() = default;
  OctetsBox(std::span<const unsigned char> iValue) : PackedBytes(iValue.data(), iValue.size()) {}
  OctetsBox(const Octets& iValue) : OctetsBox(std::span<const unsigned char>(iValue)) {}
  std::span<const unsigned char> view() const { return {Bytes(), size()}; }
  operator std::span<const unsigned char>() const { return view(); }
  const unsigned char* data() const { return Bytes(); }
  const unsigned char* begin() const { return Bytes(); }
  const unsigned char* end() const { return Bytes() + size(); }
  bool operator==(const OctetsBox& iOther) const {
    return std::equal(begin(), end(), iOther.begin(), iOther.end());
  }
};

// Integers and booleans as int64_t, reals as double, strings as UTF-8 (Text), octets and link
// names as Octets (OctetsBox), features as pointers; monostate: no value.
using Element = std::variant<std::monostate, int64_t, double, Text, OctetsBox, QAXSpecFeature*>;

inline QAXSpecFeature* FeatureOf(const Element& iElement) {
  const auto* f = std::get_if<QAXSpecFeature*>(&iElement);
  return f ? *f : nullptr;
}
inline const Text* TextOf(const Element& iElement) {
  return std::get_if<Text>(&iElement);
}
inline const OctetsBox* OctetsOf(const Element& iElement) {
  return std::get_if<OctetsBox>(&iElement);
}

// A vector held by one word, its size and capacity in front of the entries in their block: the
// entries of a value table (most features have no or a few values) and the elements of a list. A
// block for one entry, the most common, has no head: its size, 0 or 1, is in the word's spare bits.
template <class T> class CompactVector {
public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  CompactVector() = default;
  CompactVector(const CompactVector& iOther) { *this = iOther; }
  CompactVector(CompactVector&& iOther) noexcept : _block(std::exchange(iOther._block, 0)) {}
  ~CompactVector() {
    clear();
    Release(_block);
  }
  CompactVector& operator=(const CompactVector& iOther) {
    if (this != &iOther) {
      clear();
      reserve(iOther.size());
      for (const T& v : iOther)
        push_back(v);
    }
    return *this;
  }
  CompactVector& operator=(CompactVector&& iOther) noexcept {
    if (this != &iOther) {
      clear();
      Release(_block);
      _block = std::exchange(iOther._block, 0);
    }
    return *this;
  }
  operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

  std::size_t size() const {
    if (_block & kSingle)
      return (_block & kHolds) >> 1;
    return _block ? HeadOf(_block)->size : 0;
  }
  std::size_t capacity() const {
    if (_block & kSingle)
      return 1;
    return _block ? HeadOf(_block)->capacity : 0;
  }
  bool empty() const { return size() == 0; }
  T* data() { return EntriesOf(_block); }
  const T* data() const { return EntriesOf(_block); }
  iterator begin() { return data(); }
  iterator end() { return data() + size(); }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size(); }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[size() - 1]; }
  const T& back() const { return data()[size() - 1]; }

  void reserve(std::size_t n) {
    if (n > capacity())
      Adopt(NewBlock(n));
  }
  void clear() {
    if (!_block)
      return;
    std::destroy(begin(), end());
    SetSize(0);
  }
  void push_back(const T& v) { emplace_back(v); }
  void push_back(T&& v) { emplace_back(std::move(v)); }
  template <class... A> T& emplace_back(A&&... a) {
    const std::size_t n = size();
    if (n == capacity())
      return GrowAndEmplace(n, std::forward<A>(a)...);
    T* at = std::construct_at(end(), std::forward<A>(a)...);
    SetSize(n + 1);
    return *at;
  }
  void pop_back() {
    std::destroy_at(&back());
    SetSize(size() - 1);
  }
  iterator insert(const_iterator iAt, T v) {
    const std::size_t at = std::size_t(iAt - begin());
    if (size() == capacity())
      Adopt(NewBlock(NextCapacity()));
    T* first = begin() + at;
    T* last = end();
    if (first == last) {
      std::construct_at(last, std::move(v));
    } else {
      std::construct_at(last, std::move(last[-1]));
      std::move_backward(first, last - 1, last);
      *first = std::move(v);
    }
    SetSize(size() + 1);
    return first;
  }
  iterator erase(const_iterator iAt) { return erase(iAt, iAt + 1); }
  iterator erase(const_iterator iFirst, const_iterator iLast) {
    T* first = begin() + (iFirst - begin());
    T* last = begin() + (iLast - begin());
    if (first != last) {
      T* newEnd = std::move(last, end(), first);
      std::destroy(newEnd, end());
      SetSize(size() - std::size_t(last - first));
    }
    return first;
  }

private:
  // Out of line: a vector with room, the common case, takes no call.
  template <class... A> [[gnu::noinline]] T& GrowAndEmplace(std::size_t n, A&&... a) {
    // Made in the new block before the entries move: the arguments may be entries.
    const std::uintptr_t block = NewBlock(NextCapacity());
    T* at = nullptr;
    try {
      at = std::construct_at(EntriesOf(block) + n, std::forward<A>(a)...);
    } catch (...) {
      Release(block);
      throw;
    }
    Adopt(block);
    SetSize(n + 1);
    return *at;
  }
  struct Head {
    uint32_t size;
    uint32_t capacity;
  };
  static_assert(alignof(T) <= 8 && sizeof(Head) == 8);
  static constexpr std::uintptr_t kSingle = 1, kHolds = 2, kTags = 3;
  // The word points at the entries, after the head if there is one.
  static Head* HeadOf(std::uintptr_t iBlock) { return reinterpret_cast<Head*>(iBlock) - 1; }
  static T* EntriesOf(std::uintptr_t iBlock) { return reinterpret_cast<T*>(iBlock & ~kTags); }
  void SetSize(std::size_t n) {
    if (_block & kSingle)
      _block = n ? _block | kHolds : _block & ~kHolds;
    else
      HeadOf(_block)->size = uint32_t(n);
  }
  std::size_t NextCapacity() const { return size() ? size() * 2 : 1; }
  static std::uintptr_t NewBlock(std::size_t n) {
    if (n == 1)
      return reinterpret_cast<std::uintptr_t>(AllocateSmall(sizeof(T))) | kSingle;
    auto* head = static_cast<Head*>(AllocateSmall(sizeof(Head) + n * sizeof(T)));
    head->size = 0;
    head->capacity = uint32_t(n);
    return reinterpret_cast<std::uintptr_t>(head + 1);
  }
  static void Release(std::uintptr_t iBlock) {
    if (iBlock & kSingle)
      FreeSmall(reinterpret_cast<void*>(iBlock & ~kTags), sizeof(T));
    else if (iBlock)
      FreeSmall(HeadOf(iBlock), sizeof(Head) + HeadOf(iBlock)->capacity * sizeof(T));
  }
  // The entries move to iBlock (new, empty), which takes the place of theirs. The first block
  // of a vector, the common case, takes no call.
  void Adopt(std::uintptr_t iBlock) {
    if (!_block) {
      _block = iBlock;
      return;
    }
    MoveTo(iBlock);
  }
  [[gnu::noinline]] void MoveTo(std::uintptr_t iBlock) {
    const std::size_t n = size();
    std::uninitialized_move(begin(), end(), EntriesOf(iBlock));
    std::destroy(begin(), end());
    Release(_block);
    _block = iBlock;
    SetSize(n);
  }
  std::uintptr_t _block = 0;
};

// The elements of a list value, kept out of line: most values are single ones and hold one empty
// pointer here. Reads as a vector of elements (iterators are pointers); copies are deep.
class ElementList {
public:
  using value_type = Element;
  using size_type = std::size_t;
  using iterator = Element*;
  using const_iterator = const Element*;

  ElementList() = default;
  ElementList(std::vector<Element> iItems) { *this = std::move(iItems); }
  ElementList& operator=(std::vector<Element> iItems) {
    CompactVector<Element> items;
    items.reserve(iItems.size());
    for (Element& e : iItems)
      items.push_back(std::move(e));
    _items = std::move(items);
    return *this;
  }
  operator std::vector<Element>() const { return std::vector<Element>(begin(), end()); }

  std::size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  Element& operator[](std::size_t i) { return _items[i]; }
  const Element& operator[](std::size_t i) const { return _items[i]; }
  Element& back() { return _items.back(); }
  const Element& back() const { return _items.back(); }
  iterator begin() { return _items.begin(); }
  iterator end() { return _items.end(); }
  const_iterator begin() const { return _items.begin(); }
  const_iterator end() const { return _items.end(); }

  void reserve(std::size_t n) { _items.reserve(n); }
  void clear() { _items = CompactVector<Element>(); }
  void push_back(const Element& e) { _items.push_back(e); }
  void push_back(Element&& e) { _items.push_back(std::move(e)); }
  template <class... A> Element& emplace_back(A&&... a) {
    return _items.emplace_back(std::forward<A>(a)...);
  }
  template <class... A> iterator emplace(const_iterator iAt, A&&... a) {
    return _items.insert(iAt, Element(std::forward<A>(a)...));
  }
  iterator insert(const_iterator iAt, Element e) { return _items.insert(iAt, std::move(e)); }
  iterator erase(const_iterator iAt) { return _items.erase(iAt); }
  template <class P> std::size_t erase_if(P iPred) {
    Element* kept = std::remove_if(_items.begin(), _items.end(), iPred);
    const std::size_t n = std::size_t(_items.end() - kept);
    _items.erase(kept, _items.end());
    return n;
  }
  bool operator==(const ElementList& iOther) const {
    return std::equal(begin(), end(), iOther.begin(), iOther.end());
  }

private:
  CompactVector<Element> _items;
};

// The attribute and the flag sit in the element's spare bytes after its tag: an entry is three
// words where the compiler lays overlapping members out so.
struct LocalValue {
  [[no_unique_address]] Element single;
  bool isList = false;
  int attr = 0;
  ElementList items;
};
#if defined(__GNUC__) && defined(__x86_64__)
static_assert(sizeof(LocalValue) == 24);
#endif

class ValueTable {
public:
  using Entries = CompactVector<LocalValue>;
  // Most tables hold one entry or a few: a scan in order, in line, is shorter than a search.
  LocalValue* Find(int iAttr) {
    LocalValue* it = _values.begin();
    LocalValue* const end = _values.end();
    if (end - it > 8) [[unlikely]]
      return FindAmongMany(iAttr);
    while (it != end && it->attr < iAttr)
      ++it;
    return it != end && it->attr == iAttr ? it : nullptr;
  }
  const LocalValue* Find(int iAttr) const { return const_cast<ValueTable*>(this)->Find(iAttr); }
  // The entry of that attribute, made empty when missing.
  LocalValue& Ensure(int iAttr, bool iIsList);
  bool Erase(int iAttr);
  void Clear() { _values = Entries(); }
  void Reserve(size_t iCount) { _values.reserve(iCount); }
  Entries& All() { return _values; }
  const Entries& All() const { return _values; }

private:
  LocalValue* FindAmongMany(int iAttr);
  Entries _values;
};

} // namespace qax::spec
