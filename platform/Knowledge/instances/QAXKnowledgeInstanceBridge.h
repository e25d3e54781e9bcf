// A knowledge instance of the component world (QAXIInstance) as the engine reads it: x."K" asks
// QAXIInstance::GetValue(K) at each read and takes the value by its kind (every magnitude as a
// plain real in storage units). An instance whose adapter offers a direct reader
// (QAXFepInstanceAdapter::GetKnowledgeAccess) is read through that one instead. The bridge
// observes the instance; its owner holds the reference.
#pragma once

#include "QAXKnowledgeInstanceAccess.h"

class QAXIInstance;
class QAXIValue;

namespace qax::knowledge {

class InstanceBridge final : public InstanceAccess {
public:
  explicit InstanceBridge(QAXIInstance* iInstance);

  QAXIInstance* GetInstance() const { return _instance; }
  // What the reads go to: the direct reader when there is one (it answers as the bridge would,
  // one call fewer per read), else the bridge itself.
  InstanceAccess& GetReader() { return _direct ? *_direct : *this; }

  bool GetAttribute(const QAXUnicodeString& iName, Value& oValue) override;
  const Value* FindAttribute(const AttributeName& iName, Value& ioScratch) override;

  // The engine value of a value object: true with oValue; false (oValue unchanged) when it
  // gives no number, boolean, text or instance.
  static bool ToValue(QAXIValue* iValue, Value& oValue);

private:
  QAXIInstance* _instance;
  InstanceAccess* _direct = nullptr;
};

} // namespace qax::knowledge
