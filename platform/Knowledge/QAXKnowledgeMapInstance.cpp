/*
 * Keeps attributes in a vector that is searched from the front, comparing the stored hash before
 * the text. Set replaces the value of a known name, so names stay unique and the first match is
 * the right one. Compiled expressions read through FindAttribute, which tries the slot remembered
 * in the name before it searches.
 */
#include "QAXKnowledgeMapInstance.h"

namespace qax::knowledge {

int MapInstance::Find(const QAXUnicodeString& iName, unsigned int iHash) const {
  for (std::size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].hash == iHash && _entries[i].name == iName)
      return (int)i;
  return -1;
}

void MapInstance::Set(const QAXUnicodeString& iName, Value iValue) {
  const unsigned int hash = iName.ComputeHashKey();
  const int i = Find(iName, hash);
  if (i >= 0)
    _entries[i].value = std::move(iValue);
  else
    _entries.push_back(Entry{iName, hash, std::move(iValue)});
}

bool MapInstance::Remove(const QAXUnicodeString& iName) {
  const int i = Find(iName, iName.ComputeHashKey());
  if (i < 0)
    return false;
  // Later entries move down one place, so slot hints pointing at them become stale; FindAttribute
  // notices this.
  _entries.erase(_entries.begin() + i);
  return true;
}

bool MapInstance::GetAttribute(const QAXUnicodeString& iName, Value& oValue) {
  const int i = Find(iName, iName.ComputeHashKey());
  if (i < 0 || _entries[i].value.IsUnknown())
    return false;
  oValue = _entries[i].value;
  return true;
}

const Value* MapInstance::FindAttribute(const AttributeName& iName, Value&) {
  int i = iName.GetSlotHint();
  // A hint of 2 may come from another instance or from before a removal, so the entry there must
  // match in both hash and text.
  if (i < 0 || i >= (int)_entries.size() || _entries[i].hash != iName.GetHash() ||
      _entries[i].name != iName.GetText()) {
    i = Find(iName.GetText(), iName.GetHash());
    if (i < 0)
      return nullptr;
    iName.SetSlotHint(i);
  }
  const Value& v = _entries[i].value;
  // The pointer leads into the vector itself, so it must not be kept across a Set, Remove or
  // Clear.
  return v.IsUnknown() ? nullptr : &v;
}

} // namespace qax::knowledge
