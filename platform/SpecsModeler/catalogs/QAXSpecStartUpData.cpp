#include "QAXSpecStartUpData.h"

#include <cstdint>
#include <cstring>

#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecAttrNames.h"

QAXSpecStartUpData::~QAXSpecStartUpData() {
  for (QAXSpecAttrKeyImpl* k : keys)
    k->Release();
}

void QAXSpecStartUpData::Build(const QAXSpecStartUpData* iSuper) {
  for (QAXSpecAttrKeyImpl* k : keys)
    k->Release();
  keys.clear();
  byId.clear();
  for (Named& n : _named)
    n = Named();
  chainNames.assign(1, def.name);
  if (iSuper) {
    for (QAXSpecAttrKeyImpl* k : iSuper->keys) {
      k->AddRef();
      keys.push_back(k);
      byId.emplace(k->Id(), k);
    }
    chainNames.insert(chainNames.end(), iSuper->chainNames.begin(), iSuper->chainNames.end());
  }
  for (const QAXSpecAttrDef& a : def.attrs) {
    auto* k = new QAXSpecAttrKeyImpl(a);
    if (!byId.emplace(k->Id(), k).second) {
      k->Release(); // an inherited attribute is not declared again
      continue;
    }
    k->SetSlot(int(keys.size()));
    keys.push_back(k);
  }
  chain.clear();
  for (const std::string& n : chainNames)
    chain.push_back(n.c_str());
  chain.push_back("QAXFeature");
  static std::uint64_t lastSerial = 0;
  chainSerial = ++lastSerial;
}

const QAXSpecAttrKeyImpl* QAXSpecStartUpData::FindKeyNamed(const char* iName) const {
  // Names of one caller often lie a few words apart: a multiplying hash spreads them, and each
  // has two places, so that two names of the same hash do not evict each other.
  const std::uint64_t address = reinterpret_cast<std::uintptr_t>(iName);
  const std::size_t at = std::size_t((address * 0x9E3779B97F4A7C15ull) >> 60);
  Named* const pair[] = {&_named[at], &_named[at ^ 1]};
  for (Named* n : pair)
    // The buffer may hold another name since: only the same text answers the same key.
    if (n->name == iName && std::strcmp(n->key->Def().name.c_str(), iName) == 0)
      return n->key;
  const int id = qax::spec::FindAttrId(iName);
  const QAXSpecAttrKeyImpl* key = id ? FindKey(id) : nullptr;
  if (key) {
    *pair[1] = *pair[0]; // the older answer moves aside
    *pair[0] = {iName, key};
  }
  return key;
}
