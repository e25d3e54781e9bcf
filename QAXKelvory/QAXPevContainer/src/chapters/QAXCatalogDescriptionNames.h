// The names of a chapter's descriptions, for the uniqueness test of a description's name: each
// description (its implementation object) under one name, and how many bear each name. The texts
// lie end to end in one buffer, a byte a unit when every unit fits in one, and both indexes are
// open tables of small places: some 40 bytes a description beyond its name's text, where maps of
// nodes took over 130.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAXCatalogDescriptionNames {
public:
  // Gives every entry and its room back.
  void Clear() { *this = QAXCatalogDescriptionNames(); }
  // Room for that many descriptions (and as many names) without growing.
  void Reserve(std::size_t iCount) {
    _names.reserve(iCount);
    if (Slots(iCount) > _descriptions.size())
      RehashDescriptions(Slots(iCount));
    if (Slots(iCount) > _byName.size())
      RehashNames(Slots(iCount));
  }
  // iDescription under iName; one already there moves to iName.
  void Add(const void* iDescription, std::u16string_view iName) {
    Remove(iDescription);
    if (_count + 1 > Fill(_descriptions.size()))
      RehashDescriptions(Slots(_count + 1));
    const std::uint32_t name = Enter(iName);
    std::size_t slot = DescriptionSlot(iDescription);
    while (_descriptions[slot])
      slot = (slot + 1) & (_descriptions.size() - 1);
    _descriptions[slot] = iDescription;
    _nameAt[slot] = name;
    ++_count;
  }
  // False when iDescription is not there.
  bool Remove(const void* iDescription) {
    const std::size_t slot = FindDescription(iDescription);
    if (slot == kNone)
      return false;
    Leave(_nameAt[slot]);
    EraseDescription(slot);
    --_count;
    return true;
  }
  bool Has(const void* iDescription) const { return FindDescription(iDescription) != kNone; }
  // True when iDescription is there under iName.
  bool IsUnder(const void* iDescription, std::u16string_view iName) const {
    const std::size_t slot = FindDescription(iDescription);
    return slot != kNone && Equal(_names[_nameAt[slot]], iName);
  }
  // How many descriptions bear iName.
  int Count(std::u16string_view iName) const {
    const std::size_t slot = FindName(iName, HashOf(iName));
    return slot == kNone ? 0 : int(_names[_byName[slot] - 1].count);
  }
  std::size_t Size() const { return _count; }

private:
  static constexpr std::size_t kNone = ~std::size_t(0);
  static constexpr std::uint32_t kWide = 0x80000000u;
  struct Name {
    std::uint32_t at = 0;   // in _text, in bytes
    std::uint32_t size = 0; // units, kWide set when they lie two bytes each
    std::uint32_t hash = 0;
    std::uint32_t count = 0; // 0: free, its index in _free
  };
  static std::size_t Units(const Name& iName) { return iName.size & ~kWide; }
  static std::size_t Bytes(const Name& iName) {
    return iName.size & kWide ? 2 * Units(iName) : Units(iName);
  }

  // A table's places for that many entries: a power of two, filled to seven eighths at most.
  static std::size_t Fill(std::size_t iSlots) { return iSlots - iSlots / 8; }
  static std::size_t Slots(std::size_t iCount) {
    std::size_t n = 16;
    while (Fill(n) < iCount)
      n *= 2;
    return n;
  }
  static std::uint32_t HashOf(std::u16string_view iName) {
    const std::size_t h = std::hash<std::u16string_view>()(iName);
    return std::uint32_t(h ^ (h >> 32));
  }
  bool Equal(const Name& iName, std::u16string_view iText) const {
    if (Units(iName) != iText.size())
      return false;
    const char* text = _text.data() + iName.at;
    if (iName.size & kWide)
      return std::memcmp(text, iText.data(), Bytes(iName)) == 0;
    for (std::size_t i = 0; i < iText.size(); ++i)
      if (char16_t((unsigned char)text[i]) != iText[i])
        return false;
    return true;
  }
  // Objects lie at regular steps: every bit of the address is mixed into the low ones.
  std::size_t DescriptionSlot(const void* iDescription) const {
    auto h = std::uint64_t(reinterpret_cast<std::uintptr_t>(iDescription));
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return std::size_t(h) & (_descriptions.size() - 1);
  }

  std::size_t FindDescription(const void* iDescription) const {
    if (_descriptions.empty() || !iDescription)
      return kNone;
    for (std::size_t slot = DescriptionSlot(iDescription);;
         slot = (slot + 1) & (_descriptions.size() - 1)) {
      if (_descriptions[slot] == iDescription)
        return slot;
      if (!_descriptions[slot])
        return kNone;
    }
  }
  std::size_t FindName(std::u16string_view iName, std::uint32_t iHash) const {
    if (_byName.empty())
      return kNone;
    for (std::size_t slot = iHash & (_byName.size() - 1);;
         slot = (slot + 1) & (_byName.size() - 1)) {
      const std::uint32_t at = _byName[slot];
      if (!at)
        return kNone;
      const Name& name = _names[at - 1];
      if (name.hash == iHash && Equal(name, iName))
        return slot;
    }
  }
  // The slot of the name of that index (it is entered).
  std::size_t SlotOf(std::uint32_t iIndex) const {
    for (std::size_t slot = _names[iIndex].hash & (_byName.size() - 1);;
         slot = (slot + 1) & (_byName.size() - 1))
      if (_byName[slot] == iIndex + 1)
        return slot;
  }

  // The name's index, entered when new, with one more bearer.
  std::uint32_t Enter(std::u16string_view iName) {
    const std::uint32_t hash = HashOf(iName);
    if (const std::size_t slot = FindName(iName, hash); slot != kNone) {
      ++_names[_byName[slot] - 1].count;
      return _byName[slot] - 1;
    }
    if (_named + 1 > Fill(_byName.size()))
      RehashNames(Slots(_named + 1));
    if (_garbage > 4096 && _garbage > _text.size() / 2)
      CompactText();
    Name made;
    made.at = std::uint32_t(_text.size());
    made.size = std::uint32_t(iName.size());
    made.hash = hash;
    made.count = 1;
    bool narrow = true;
    for (char16_t unit : iName)
      narrow = narrow && unit < 0x100;
    if (narrow) {
      for (char16_t unit : iName)
        _text.push_back(char(unit));
    } else {
      made.size |= kWide;
      _text.append(reinterpret_cast<const char*>(iName.data()), 2 * iName.size());
    }
    std::uint32_t index;
    if (!_free.empty()) {
      index = _free.back();
      _free.pop_back();
      _names[index] = made;
    } else {
      index = std::uint32_t(_names.size());
      _names.push_back(made);
    }
    std::size_t slot = hash & (_byName.size() - 1);
    while (_byName[slot])
      slot = (slot + 1) & (_byName.size() - 1);
    _byName[slot] = index + 1;
    ++_named;
    return index;
  }
  // One bearer less; a name nobody bears leaves.
  void Leave(std::uint32_t iIndex) {
    Name& name = _names[iIndex];
    if (--name.count > 0)
      return;
    EraseName(SlotOf(iIndex));
    _garbage += Bytes(name);
    name = Name();
    _free.push_back(iIndex);
    --_named;
  }

  // Linear probing: the entries after an erased one move back to where a lookup finds them.
  void EraseDescription(std::size_t iSlot) {
    const std::size_t mask = _descriptions.size() - 1;
    std::size_t hole = iSlot;
    for (std::size_t slot = (iSlot + 1) & mask; _descriptions[slot]; slot = (slot + 1) & mask) {
      const std::size_t home = DescriptionSlot(_descriptions[slot]);
      if (((slot - home) & mask) >= ((slot - hole) & mask)) {
        _descriptions[hole] = _descriptions[slot];
        _nameAt[hole] = _nameAt[slot];
        hole = slot;
      }
    }
    _descriptions[hole] = nullptr;
  }
  void EraseName(std::size_t iSlot) {
    const std::size_t mask = _byName.size() - 1;
    std::size_t hole = iSlot;
    for (std::size_t slot = (iSlot + 1) & mask; _byName[slot]; slot = (slot + 1) & mask) {
      const std::size_t home = _names[_byName[slot] - 1].hash & mask;
      if (((slot - home) & mask) >= ((slot - hole) & mask)) {
        _byName[hole] = _byName[slot];
        hole = slot;
      }
    }
    _byName[hole] = 0;
  }

  void RehashDescriptions(std::size_t iSlots) {
    std::vector<const void*> descriptions(iSlots, nullptr);
    std::vector<std::uint32_t> nameAt(iSlots, 0);
    descriptions.swap(_descriptions);
    nameAt.swap(_nameAt);
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
      if (!descriptions[i])
        continue;
      std::size_t slot = DescriptionSlot(descriptions[i]);
      while (_descriptions[slot])
        slot = (slot + 1) & (iSlots - 1);
      _descriptions[slot] = descriptions[i];
      _nameAt[slot] = nameAt[i];
    }
  }
  void RehashNames(std::size_t iSlots) {
    std::vector<std::uint32_t>(iSlots, 0).swap(_byName);
    for (std::size_t i = 0; i < _names.size(); ++i) {
      if (!_names[i].count)
        continue;
      std::size_t slot = _names[i].hash & (iSlots - 1);
      while (_byName[slot])
        slot = (slot + 1) & (iSlots - 1);
      _byName[slot] = std::uint32_t(i + 1);
    }
  }
  // The texts of names that left are dropped once they are half the buffer.
  void CompactText() {
    std::string text;
    text.reserve(_text.size() - _garbage);
    for (Name& name : _names) {
      if (!name.count)
        continue;
      const std::uint32_t at = std::uint32_t(text.size());
      text.append(_text, name.at, Bytes(name));
      name.at = at;
    }
    _text.swap(text);
    _garbage = 0;
  }

  std::string _text;
  std::size_t _garbage = 0; // bytes of _text no name uses
  std::vector<Name> _names;
  std::vector<std::uint32_t> _free;
  std::size_t _named = 0;
  std::vector<std::uint32_t> _byName; // name index + 1; 0: empty
  std::vector<const void*> _descriptions;
  std::vector<std::uint32_t> _nameAt; // beside _descriptions: the name's index
  std::size_t _count = 0;
};
