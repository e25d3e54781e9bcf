// The two notifications that the generative table hands out to its father. They carry nothing;
// the table itself never sends them.
#pragma once

#include "QAXClassMacros.h"
#include "QAXNotification.h"

class QAXJomSelectGenerativeTableNotification : public QAXNotification {
  QAXDeclareClass;

public:
  QAXJomSelectGenerativeTableNotification() = default;

  const char* IsA() const override { return "QAXJomSelectGenerativeTableNotification"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomSelectGenerativeTableNotification() override;
};

class QAXJomActivateGenerativeTableNotification : public QAXNotification {
  QAXDeclareClass;

public:
  QAXJomActivateGenerativeTableNotification() = default;

  const char* IsA() const override { return "QAXJomActivateGenerativeTableNotification"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomActivateGenerativeTableNotification() override;
};
