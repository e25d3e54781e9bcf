/*
 * Gives a dialog that holds children its own class name, answering to that name first and then to
 * whatever names QAXDialog accepts.
 */
#include "QAXDlgFrame.h"

#include <cstring>

QAXImplementClassWithoutCreation(QAXDlgFrame, QAXMetaClass::Implementation, QAXDialog, nullptr,
                                 "Dialog");

QAXDlgFrame::QAXDlgFrame(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgFrame::~QAXDlgFrame() = default;

int QAXDlgFrame::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgFrame") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
