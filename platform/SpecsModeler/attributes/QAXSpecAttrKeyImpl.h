// The key of one attribute definition (platform internal): a start-up holds one per attribute it
// declares, a feature one per attribute added to it. A new key starts with one reference.
//
// A start-up's key knows its place in the start-up's layout (inherited attributes first, in the
// super start-up's order, so a key keeps its place in every start-up built on its own): a
// feature of that start-up resolves it by that place, without looking its name up.
#pragma once

#include "QAXISpecAttrKey.h"
#include "QAXSpecAttrDef.h"

class QAXSpecAttrKeyImpl : public QAXISpecAttrKey {
  QAXDeclareClass;

public:
  explicit QAXSpecAttrKeyImpl(const QAXSpecAttrDef& iDef);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  const char* GetName() override { return _def.name.c_str(); }
  int GetType() override { return _def.kind; }
  int GetListType() override { return _def.elementKind; }
  int GetQuality() override { return _def.quality; }

  const QAXSpecAttrDef& Def() const { return _def; }
  int Id() const { return _id; }
  // The key's place in its start-up's layout; -1 for an added attribute.
  int Slot() const { return _slot; }
  void SetSlot(int iSlot) { _slot = iSlot; }
  int Kind() const { return _def.kind; }
  bool IsList() const { return _def.kind == QAXSpecKindList; }
  // The kind of one value: the element kind of a list, else the kind.
  int ValueKind() const { return IsList() ? _def.elementKind : _def.kind; }
  bool IsOctetList() const { return IsList() && _def.elementKind == QAXSpecKindOctet; }
  bool HoldsFeatures() const { return ValueKind() == QAXSpecKindFeature; }
  bool HoldsComponents() const {
    return HoldsFeatures() && _def.quality == QAXSpecQualityComponent;
  }

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXSpecAttrKeyImpl() override;

private:
  QAXSpecAttrDef _def;
  int _id;
  int _slot = -1;
};

namespace qax::spec {
// The attribute number a caller's key names (by its name for a key of another kind); 0 for null.
int AttrIdOf(QAXISpecAttrKey* iKey);
} // namespace qax::spec
