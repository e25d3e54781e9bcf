/*
 * Builds a box that starts hidden, hands out the notifications of its buttons and of its closing,
 * and adds its button state to the dialog's description.
 */
#include "QAXDlgDialog.h"

#include <cstdio>
#include <cstring>

#include "QAXDlgNotification.h"

QAXImplementClassWithoutCreation(QAXDlgDialog, QAXMetaClass::Implementation, QAXDialog, nullptr,
                                 "Dialog");

QAXDlgDialog::QAXDlgDialog(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {
  SetVisibility(QAXDlgHide);
}

QAXDlgDialog::~QAXDlgDialog() = default;

QAXNotification* QAXDlgDialog::GetDiaOKNotification() {
  return NotificationOfKind(QAXDlgNotification::DiaOK);
}
QAXNotification* QAXDlgDialog::GetDiaAPPLYNotification() {
  return NotificationOfKind(QAXDlgNotification::DiaAPPLY);
}
QAXNotification* QAXDlgDialog::GetDiaCANCELNotification() {
  return NotificationOfKind(QAXDlgNotification::DiaCANCEL);
}
QAXNotification* QAXDlgDialog::GetWindCloseNotification() {
  return NotificationOfKind(QAXDlgNotification::WindClose);
}

// Writes only what differs from the defaults, so a box with both buttons sensitive and no default
// button adds nothing to ioLine.
void QAXDlgDialog::DescribeContents(std::string& ioLine) const {
  if (_okSensitivity == QAXDlgInsensitive)
    ioLine += " okInsensitive";
  if (_applySensitivity == QAXDlgInsensitive)
    ioLine += " applyInsensitive";
  if (_defaultButton) {
    // The longest text, the prefix and eight hexadecimal digits, fits with its terminator; an OK
    // default button gives default=0x2000.
    char text[32];
    std::snprintf(text, sizeof text, " default=0x%x", static_cast<unsigned>(_defaultButton));
    ioLine += text;
  }
}

int QAXDlgDialog::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgDialog") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
