/*
 * Switches a menu between shown and hidden, setting the new visibility before the notification
 * goes out so that GetVisibility already agrees with it.
 */
#include "QAXDlgContextualMenu.h"

#include <cstring>

#include "QAXDlgDelivery.h"
#include "QAXDlgNotification.h"

QAXDlgContextualMenu::QAXDlgContextualMenu(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {
  SetVisibility(QAXDlgHide);
}

QAXDlgContextualMenu::~QAXDlgContextualMenu() = default;

void QAXDlgContextualMenu::Show() {
  if (GetVisibility() == QAXDlgShow)
    return;
  SetVisibility(QAXDlgShow);
  QAXDlgDelivery::Send(this, GetMenuVisibilityNotification());
}

void QAXDlgContextualMenu::Hide() {
  // Whatever is not shown counts as hidden, so a second Hide neither notifies again nor asks again
  // for the items' destruction.
  if (GetVisibility() != QAXDlgShow)
    return;
  SetVisibility(QAXDlgHide);
  QAXDlgDelivery::Send(this, GetMenuVisibilityNotification());
  // The items are handed over last, after the notification has been sent.
  for (QAXDialog* item : GetChildren())
    item->RequestDelayedDestruction();
}

QAXNotification* QAXDlgContextualMenu::GetMenuVisibilityNotification() {
  return NotificationOfKind(QAXDlgNotification::MenuVisibility);
}

int QAXDlgContextualMenu::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgContextualMenu") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
