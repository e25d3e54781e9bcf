/*
 * Gives plain dialog behaviour a class name of its own, which IsAKindOf checks before passing
 * other names to QAXDialog.
 */
#include "QAXDlgContainer.h"

#include <cstring>

QAXDlgContainer::QAXDlgContainer(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgContainer::~QAXDlgContainer() = default;

int QAXDlgContainer::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgContainer") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
