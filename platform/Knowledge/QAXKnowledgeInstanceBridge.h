// A knowledge instance of the component world (QAXIInstance) as the engine reads it: x."K" asks
// QAXIInstance::GetValue(K) at each read and takes the value by its kind (every magnitude as a
// plain real in storage units). The bridge observes the instance; its owner holds the reference.
#pragma once

#include "QAXKnowledgeInstanceAccess.h"

class QAXIInstance;
class QAXIValue;

namespace qax::knowledge {

class InstanceBridge final : public InstanceAccess {
public:
  explicit InstanceBridge(QAXIInstance* iInstance) : _instance(iInstance) {}

  QAXIInstance* GetInstance() const { return _instance; }

  bool GetAttribute(const QAXUnicodeString& iName, Value& oValue) override;
  const Value* FindAttribute(const AttributeName& iName, Value& ioScratch) override;

  // The engine value of a value object: true with oValue; false (oValue unchanged) when it
  // gives no number, boolean, text or instance.
  static bool ToValue(QAXIValue* iValue, Value& oValue);

private:
  QAXIInstance* _instance;
};

} // namespace qax::knowledge
