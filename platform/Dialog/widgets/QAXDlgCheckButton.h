// A check button: checked (state 0x40000) or not (0). The driver toggles it (Toggle): the state
// changes, then its modify notification.
#pragma once

#include "QAXDialog.h"

enum QAXDlgCheckState { QAXDlgUncheck = 0, QAXDlgCheck = 0x40000 };

class QAXDlgCheckButton : public QAXDialog {
public:
  QAXDlgCheckButton(QAXDialog* iFather, const QAXString& iName, long iStyle);

  int GetState() const { return _state; }
  // Any value other than 0x40000 unchecks; nothing is sent.
  void SetState(int iState) { _state = iState == QAXDlgCheck ? QAXDlgCheck : QAXDlgUncheck; }

  QAXNotification* GetCheckModifyNotification();

  const char* IsA() const override { return "QAXDlgCheckButton"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgCheckButton() override;
  void DescribeContents(std::string& ioLine) const override;

private:
  int _state = QAXDlgUncheck;
};
