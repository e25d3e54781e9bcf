/*
 * Relies on QAXDialog for all its state and adds only a class name for IsAKindOf to recognise.
 */
#include "QAXDlgLabel.h"

#include <cstring>

QAXDlgLabel::QAXDlgLabel(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgLabel::~QAXDlgLabel() = default;

int QAXDlgLabel::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgLabel") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
