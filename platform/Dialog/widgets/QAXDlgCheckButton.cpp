/*
 * Holds a two-valued check state, supplies the notification to subscribe to for its changes, and
 * mentions the state in the snapshot.
 */
#include "QAXDlgCheckButton.h"

#include <cstring>

#include "QAXDlgNotification.h"

QAXDlgCheckButton::QAXDlgCheckButton(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgCheckButton::~QAXDlgCheckButton() = default;

QAXNotification* QAXDlgCheckButton::GetCheckModifyNotification() {
  return NotificationOfKind(QAXDlgNotification::CheckModify);
}

void QAXDlgCheckButton::DescribeContents(std::string& ioLine) const {
  // Only the checked state is written, so an unchecked button adds nothing to its line.
  if (_state == QAXDlgCheck)
    ioLine += " checked";
}

int QAXDlgCheckButton::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgCheckButton") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
