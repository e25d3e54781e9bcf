// Test doubles in the dictionary: the late type answers the interface with what the factory
// makes (one reference, or null to refuse), through an ordinary entry placed after those already
// registered (or, with iFirst, before them, so that it answers in place of a library's own
// extension). The entry goes when the registration object is destroyed.
#pragma once

#include <functional>
#include <memory>

#include "QAXBaseUnknown.h"

class QAXTestComponent {
public:
  using Factory = std::function<QAXBaseUnknown*(QAXBaseUnknown* iObject)>;
  QAXTestComponent(const char* iLateType, const IID& iIID, Factory iFactory, bool iFirst = false);
  ~QAXTestComponent();
  QAXTestComponent(const QAXTestComponent&) = delete;
  QAXTestComponent& operator=(const QAXTestComponent&) = delete;

private:
  void* _entry = nullptr;
};

std::unique_ptr<QAXTestComponent> QAXTestRegisterComponent(const char* iLateType, const IID& iIID,
                                                           QAXTestComponent::Factory iFactory,
                                                           bool iFirst = false);
