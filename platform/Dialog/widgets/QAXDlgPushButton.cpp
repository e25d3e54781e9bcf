/*
 * Adds the activate notification to a plain dialog; title, sensitivity and the rest of the
 * button's state come from QAXDialog, which also answers for other class names.
 */
#include "QAXDlgPushButton.h"

#include <cstring>

#include "QAXDlgNotification.h"

QAXDlgPushButton::QAXDlgPushButton(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgPushButton::~QAXDlgPushButton() = default;

QAXNotification* QAXDlgPushButton::GetPushBActivateNotification() {
  return NotificationOfKind(QAXDlgNotification::PushBActivate);
}

int QAXDlgPushButton::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgPushButton") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
