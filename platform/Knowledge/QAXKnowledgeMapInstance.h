// An in-memory knowledge instance: named attribute values in the order they were first set.
// An attribute set to Unknown keeps its name and has no value.
#pragma once

#include <vector>

#include "QAXKnowledgeInstanceAccess.h"

namespace qax::knowledge {

class MapInstance : public InstanceAccess {
public:
  // Adds the attribute or replaces its value.
  void Set(const QAXUnicodeString& iName, Value iValue);
  // False when there is no such attribute.
  bool Remove(const QAXUnicodeString& iName);
  int GetCount() const { return (int)_entries.size(); }
  void Clear() { _entries.clear(); }

  bool GetAttribute(const QAXUnicodeString& iName, Value& oValue) override;
  const Value* FindAttribute(const AttributeName& iName, Value& ioScratch) override;

private:
  struct Entry {
    QAXUnicodeString name;
    unsigned int hash;
    Value value;
  };
  int Find(const QAXUnicodeString& iName, unsigned int iHash) const;

  std::vector<Entry> _entries;
};

} // namespace qax::knowledge
