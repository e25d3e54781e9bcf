/*
 * Keeps names and hashes in a shared layout that is not modified once installed, and the values in
 * a parallel vector, so one index means the same attribute in both. Set and Remove install a new
 * layout when the names change, leaving copies with the old one. FindAttribute uses the layout's
 * id to reuse a slot found earlier and skip the search.
 */
#include "QAXKnowledgeMapInstance.h"

namespace qax::knowledge {

int MapInstance::Layout::Find(const QAXUnicodeString& iName, unsigned int iHash) const {
  // The hash test spares most string comparisons; the name test is still needed because different
  // names can share a hash.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (hashes[i] == iHash && names[i] == iName)
      return (int)i;
  return -1;
}

void MapInstance::Set(const QAXUnicodeString& iName, Value iValue) {
  const unsigned int hash = iName.ComputeHashKey();
  const int i = _layout ? _layout->Find(iName, hash) : -1;
  if (i >= 0) {
    _values[i] = std::move(iValue);
    return;
  }
  // Copies may still hold the old layout, so the names go into a new one with its own id.
  // Replacing a value, above, leaves the layout shared.
  auto layout = std::make_shared<Layout>();
  if (_layout) {
    layout->names = _layout->names;
    layout->hashes = _layout->hashes;
  }
  layout->names.push_back(iName);
  layout->hashes.push_back(hash);
  _layout = std::move(layout);
  _values.push_back(std::move(iValue));
}

bool MapInstance::Remove(const QAXUnicodeString& iName) {
  const int i = _layout ? _layout->Find(iName, iName.ComputeHashKey()) : -1;
  if (i < 0)
    return false;
  auto layout = std::make_shared<Layout>();
  layout->names = _layout->names;
  layout->hashes = _layout->hashes;
  layout->names.erase(layout->names.begin() + i);
  layout->hashes.erase(layout->hashes.begin() + i);
  _layout = std::move(layout);
  // Must erase the same index as in the layout: removing b from a, b, c leaves c at index 1 in
  // both.
  _values.erase(_values.begin() + i);
  return true;
}

bool MapInstance::GetAttribute(const QAXUnicodeString& iName, Value& oValue) {
  const int i = _layout ? _layout->Find(iName, iName.ComputeHashKey()) : -1;
  if (i < 0 || _values[i].IsUnknown())
    return false;
  oValue = _values[i];
  return true;
}

const Value* MapInstance::FindAttribute(const AttributeName& iName, Value&) {
  const Layout* layout = _layout.get();
  if (!layout)
    return nullptr;
  int i = iName.GetSlotHint(layout->id);
  // Without a usable hint the name is searched once and its slot stored under this layout's id for
  // later reads.
  if (i < 0 || i >= (int)_values.size()) {
    i = layout->Find(iName.GetText(), iName.GetHash());
    if (i < 0)
      return nullptr;
    iName.SetSlotHint(layout->id, i);
  }
  const Value& v = _values[i];
  return v.IsUnknown() ? nullptr : &v;
}

} // namespace qax::knowledge
