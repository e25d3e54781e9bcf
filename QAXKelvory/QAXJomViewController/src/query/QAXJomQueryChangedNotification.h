// What the query frame sends to its father whenever its query text changes. It carries nothing:
// the receiver reads the text with QAXJomFrameQuery::GetQuery.
#pragma once

#include "QAXClassMacros.h"
#include "QAXNotification.h"

class QAXJomQueryChangedNotification : public QAXNotification {
  QAXDeclareClass;

public:
  QAXJomQueryChangedNotification() = default;

  const char* IsA() const override { return "QAXJomQueryChangedNotification"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomQueryChangedNotification() override;
};
