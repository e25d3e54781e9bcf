// What the query-result table sends to its father when a line is selected. It carries
// nothing: the receiver asks the table for its selected description.
#pragma once

#include "QAXClassMacros.h"
#include "QAXNotification.h"

class QAXJomSelectRepTableNotification : public QAXNotification {
  QAXDeclareClass;

public:
  QAXJomSelectRepTableNotification() = default;

  const char* IsA() const override { return "QAXJomSelectRepTableNotification"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomSelectRepTableNotification() override;
};
