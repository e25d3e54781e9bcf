// A push button; the driver presses it (Press): its activate notification.
#pragma once

#include "QAXDialog.h"

class QAXDlgPushButton : public QAXDialog {
public:
  QAXDlgPushButton(QAXDialog* iFather, const QAXString& iName, long iStyle);

  QAXNotification* GetPushBActivateNotification();

  const char* IsA() const override { return "QAXDlgPushButton"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgPushButton() override;
};
