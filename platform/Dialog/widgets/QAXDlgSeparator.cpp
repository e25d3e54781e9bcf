/*
 * Brings only a class name to QAXDialog, whose constructor receives the father, name and style
 * unchanged.
 */
#include "QAXDlgSeparator.h"

#include <cstring>

QAXDlgSeparator::QAXDlgSeparator(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgSeparator::~QAXDlgSeparator() = default;

int QAXDlgSeparator::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgSeparator") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
