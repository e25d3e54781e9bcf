// An in-memory knowledge instance: named attribute values in the order their names were first
// set. An attribute set to Unknown keeps its name and has no value. Copies share the list of
// names (the layout) until one of them adds or removes a name, so instances made from one
// prototype are read by compiled expressions without comparing names.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QAXKnowledgeInstanceAccess.h"

namespace qax::knowledge {

class MapInstance : public InstanceAccess {
public:
  // Adds the attribute or replaces its value.
  void Set(const QAXUnicodeString& iName, Value iValue);
  // False when there is no such attribute.
  bool Remove(const QAXUnicodeString& iName);
  int GetCount() const { return (int)_values.size(); }

  bool GetAttribute(const QAXUnicodeString& iName, Value& oValue) override;
  const Value* FindAttribute(const AttributeName& iName, Value& ioScratch) override;

private:
  struct Layout {
    std::uint32_t id = AttributeName::NewLayoutId();
    std::vector<QAXUnicodeString> names;
    std::vector<unsigned int> hashes;
    int Find(const QAXUnicodeString& iName, unsigned int iHash) const;
  };

  std::shared_ptr<const Layout> _layout;
  std::vector<Value> _values;
};

} // namespace qax::knowledge
