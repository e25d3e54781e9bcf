#include "QAXSpecStartUpData.h"

#include "QAXSpecAttrKeyImpl.h"

QAXSpecStartUpData::~QAXSpecStartUpData() {
  for (QAXSpecAttrKeyImpl* k : keys)
    k->Release();
}

void QAXSpecStartUpData::Build(const QAXSpecStartUpData* iSuper) {
  for (QAXSpecAttrKeyImpl* k : keys)
    k->Release();
  keys.clear();
  byId.clear();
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

bool QAXSpecStartUpData::Holds(const QAXSpecAttrKeyImpl* iKey) const {
  const int slot = iKey->Slot();
  return slot >= 0 && size_t(slot) < keys.size() && keys[size_t(slot)] == iKey;
}
