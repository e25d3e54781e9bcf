// A dialog box: a top dialog, or one made in a window, with the buttons its style names (OK,
// Apply, Cancel ...). Made hidden: its maker shows it (SetVisibility(2)). The driver presses its
// buttons (PressOK, PressApply, PressCancel) and closes it (CloseWindow); OK and Apply refuse
// while made insensitive.
#pragma once

#include "QAXDialog.h"

// Button bits of a dialog's style and of its default button.
enum QAXDlgDialogButton : long {
  QAXDlgDialogCancelButton = 0x400,
  QAXDlgDialogApplyButton = 0x800,
  QAXDlgDialogOKButton = 0x2000
};

class QAXDlgDialog : public QAXDialog {
  QAXDeclareClass;

public:
  QAXDlgDialog(QAXDialog* iFather, const QAXString& iName, long iStyle);

  // 8 sensitive (the default), 16 insensitive.
  void SetOKSensitivity(int iSensitivity) { _okSensitivity = iSensitivity; }
  int GetOKSensitivity() const { return _okSensitivity; }
  void SetApplySensitivity(int iSensitivity) { _applySensitivity = iSensitivity; }
  int GetApplySensitivity() const { return _applySensitivity; }
  // One of the button bits; 0 for none (the default).
  void SetDefaultButton(int iButton) { _defaultButton = iButton; }
  int GetDefaultButton() const { return _defaultButton; }

  QAXNotification* GetDiaOKNotification();
  QAXNotification* GetDiaAPPLYNotification();
  QAXNotification* GetDiaCANCELNotification();
  QAXNotification* GetWindCloseNotification();

  const char* IsA() const override { return "QAXDlgDialog"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgDialog() override;
  void DescribeContents(std::string& ioLine) const override;

private:
  int _okSensitivity = QAXDlgSensitive;
  int _applySensitivity = QAXDlgSensitive;
  int _defaultButton = 0;
};
