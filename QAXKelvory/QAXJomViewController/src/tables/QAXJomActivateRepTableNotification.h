// What the query-result table sends to its father when a line is activated (double click, or its
// Edit item). It carries nothing: the receiver asks the table for its selected description.
#pragma once

#include "QAXClassMacros.h"
#include "QAXNotification.h"

class QAXJomActivateRepTableNotification : public QAXNotification {
  QAXDeclareClass;

public:
  QAXJomActivateRepTableNotification() = default;

  const char* IsA() const override { return "QAXJomActivateRepTableNotification"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomActivateRepTableNotification() override;
};
