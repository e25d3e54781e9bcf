/*
 * Keeps workshop descriptions in a global chain linked through their sibling pointers, so
 * releasing the head releases them all; each also owns its current workbench.
 */
#include "QAXCmdWorkshop.h"

#include "QAXCmdWorkbench.h"

namespace {

QAXCmdWorkshop* gGlobal = nullptr;

} // namespace

QAXCmdWorkshop* QAXCmdWorkshop::GetGlobal() {
  return gGlobal;
}

void QAXCmdWorkshop::AddToGlobal(QAXCmdWorkshop* iWorkshop) {
  if (!iWorkshop || iWorkshop == gGlobal)
    return;
  // Adding A and then B gives B followed by A; the former head becomes owned by the new one.
  iWorkshop->SetNext(gGlobal);
  gGlobal = iWorkshop;
}

void QAXCmdWorkshop::ReleaseGlobal() {
  QAXCmdWorkshop* chain = gGlobal;
  // Cleared first, so GetGlobal answers null while the chain is being destroyed.
  gGlobal = nullptr;
  if (chain)
    chain->Release();
}

QAXCmdWorkshop::~QAXCmdWorkshop() {
  if (_workbench)
    _workbench->Release();
}

QAXString QAXCmdWorkshop::GetCurrentWorkbenchName() const {
  return _workbench ? _workbench->GetName() : QAXString();
}

void QAXCmdWorkshop::SetCurrentWorkbench(QAXCmdWorkbench* iWorkbench) {
  if (iWorkbench == _workbench)
    return;
  if (_workbench)
    _workbench->Release();
  _workbench = iWorkbench;
}
