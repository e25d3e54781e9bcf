// A knowledge instance of the component world for tests: QAXObject("KnowledgeTestInstance")
// answers QAXIInstance, QAXIInstanceAttributes, QAXIAttributesDescription, QAXIAllowUserInfo,
// QAXIParmPublisher and QAXIParmValuator through KnowledgeTestInstanceExt, a QAXFepInstanceAdapter
// whose attributes are parameters the test sets. GetValue hands out the attribute parameter's value
// object (null when unset or missing) and counts the reads. A test may give it a direct reader,
// which evaluations then ask instead (GetKnowledgeAccess).
#pragma once

#include <map>

#include "QAXFepInstanceAdapter.h"
#include "QAXIFepParm.h"
#include "QAXIInstance.h"

class KnowledgeTestInstanceExt : public QAXFepInstanceAdapter {
  QAXDeclareClass;

public:
  // The attribute reads the parameter (held); null removes the attribute.
  void Set(const QAXUnicodeString& iName, QAXIFepParm* iParm);
  int GetReads() const { return _reads; }
  // Not held; null: none.
  void SetDirectReader(qax::knowledge::InstanceAccess* iReader) { _direct = iReader; }

  QAXIType* Type() const override;
  QAXIValue* GetValue(const QAXUnicodeString& iName) override;
  HRESULT SetValue(const QAXUnicodeString& iName, const QAXIValue_var& iValue) override;
  qax::knowledge::InstanceAccess* GetKnowledgeAccess() override { return _direct; }

private:
  std::map<QAXUnicodeString, QAXIFepParm_var> _attributes;
  int _reads = 0;
  qax::knowledge::InstanceAccess* _direct = nullptr;
};

namespace kelvory::test {

// A new test instance (its only reference held by the handle).
QAXIInstance_var MakeInstance();
// The extension behind a test instance.
KnowledgeTestInstanceExt& Attributes(QAXIInstance* iInstance);

} // namespace kelvory::test
