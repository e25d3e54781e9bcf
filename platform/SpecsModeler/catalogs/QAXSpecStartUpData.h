// What a start-up knows of its definition (platform internal): the definition as read, its super
// start-up, the keys of every attribute it has (inherited ones first, each with a reference),
// found by attribute number, and the late-type chain of its features.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecStartUpDef.h"

class QAXSpecFeature;

struct QAXSpecStartUpData {
  QAXSpecStartUpData() = default;
  QAXSpecStartUpData(const QAXSpecStartUpData&) = delete;
  QAXSpecStartUpData& operator=(const QAXSpecStartUpData&) = delete;
  ~QAXSpecStartUpData();

  QAXSpecStartUpDef def;           // its catalog is the catalog's file name, "" for none
  QAXSpecFeature* super = nullptr; // in the same catalog; null for a root start-up
  std::vector<QAXSpecAttrKeyImpl*> keys;
  std::unordered_map<int, QAXSpecAttrKeyImpl*> byId;
  std::vector<std::string> chainNames; // its name, then its supers'
  std::vector<const char*> chain;      // chainNames, then "QAXFeature"
  // A number no other chain of the process has (interface requests remember answers by it).
  std::uint64_t chainSerial = 0;

  // Builds keys, index and chain from def and super (super's data complete).
  void Build(const QAXSpecStartUpData* iSuper);
  // The key itself when it is this start-up's (or inherited by it), found by its place.
  // Inline: every read of an attribute resolves its key through it.
  bool Holds(const QAXSpecAttrKeyImpl* iKey) const {
    // A slot of -1 (none) turns into a size no layout reaches.
    const size_t slot = size_t(iKey->Slot());
    return slot < keys.size() && keys[slot] == iKey;
  }
  const QAXSpecAttrKeyImpl* FindKey(int iAttr) const {
    auto it = byId.find(iAttr);
    return it == byId.end() ? nullptr : it->second;
  }
  // FindKey of the attribute named iName. Callers ask the same few names from the same buffers:
  // the keys found are remembered by the name's address, each answer checked against its name.
  const QAXSpecAttrKeyImpl* FindKeyNamed(const char* iName) const;

private:
  struct Named {
    const char* name = nullptr;
    const QAXSpecAttrKeyImpl* key = nullptr;
  };
  mutable Named _named[16]; // indexed by the top four bits of a hash
};
