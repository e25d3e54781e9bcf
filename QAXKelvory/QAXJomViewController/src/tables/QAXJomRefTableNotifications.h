// What the reference table sends to its father when the user selects a line and when they
// activate one (double click, or the menu's "Edit"). They carry nothing: the father asks the
// table for its selected description.
#pragma once

#include "QAXClassMacros.h"
#include "QAXNotification.h"

class QAXJomSelectRefTableNotification : public QAXNotification {
  QAXDeclareClass;

public:
  QAXJomSelectRefTableNotification() = default;

  const char* IsA() const override { return "QAXJomSelectRefTableNotification"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomSelectRefTableNotification() override;
};

class QAXJomActivateRefTableNotification : public QAXNotification {
  QAXDeclareClass;

public:
  QAXJomActivateRefTableNotification() = default;

  const char* IsA() const override { return "QAXJomActivateRefTableNotification"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomActivateRefTableNotification() override;
};
