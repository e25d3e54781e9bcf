/*
 * Adds its own name to the toolkit dialog's type test and leaves the rest to that base class.
 */
#include "QAXFrmDialog.h"

#include <cstring>

QAXFrmDialog::QAXFrmDialog(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDlgDialog(iFather, iName, iStyle) {}

QAXFrmDialog::~QAXFrmDialog() = default;

int QAXFrmDialog::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXFrmDialog") == 0)
    return 1;
  return QAXDlgDialog::IsAKindOf(iName);
}
