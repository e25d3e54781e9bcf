/*
 * Describes a menu entry by a line of its own and hands out the notification for its activation.
 */
#include "QAXDlgPushItem.h"

#include <cstring>

#include "QAXDlgNotification.h"
#include "QAXDlgSnapshot.h"

QAXDlgPushItem::QAXDlgPushItem(QAXDialog* iMenu, const QAXString& iIdentifier, long iStyle)
    : QAXDialog(iMenu, iIdentifier, iStyle) {}

QAXDlgPushItem::~QAXDlgPushItem() = default;

QAXNotification* QAXDlgPushItem::GetMenuIActivateNotification() {
  return NotificationOfKind(QAXDlgNotification::MenuIActivate);
}

// Builds the whole line without calling the base class, and mentions sensitivity only when the
// item is insensitive, so an ordinary item shows just its identifier and title.
std::string QAXDlgPushItem::DescribeLine() const {
  std::string line = "item " + QAXDlgSnapshot::Quote(GetName().CastToCharPtr());
  line += " title=" + QAXDlgSnapshot::Quote(GetTitle().ToUTF8());
  if (GetSensitivity() == QAXDlgInsensitive)
    line += " insensitive";
  return line;
}

int QAXDlgPushItem::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgPushItem") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
