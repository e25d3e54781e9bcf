/*
 * Gives the tab page its runtime identity, a metaclass under QAXDialog and a name test that climbs
 * to the base, and otherwise behaves as a plain dialog.
 */
#include "QAXDlgTabPage.h"

#include <cstring>

QAXImplementClassWithoutCreation(QAXDlgTabPage, QAXMetaClass::Implementation, QAXDialog, nullptr,
                                 "Dialog");

QAXDlgTabPage::QAXDlgTabPage(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgTabPage::~QAXDlgTabPage() = default;

int QAXDlgTabPage::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgTabPage") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
