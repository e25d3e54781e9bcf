/*
 * Finds the panes of a splitter by searching its children at each call, so no pane pointer is
 * stored and both getters follow the current children.
 */
#include "QAXDlgSplitter.h"

#include <cstring>

QAXDlgSplitter::QAXDlgSplitter(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgSplitter::~QAXDlgSplitter() = default;

namespace {

QAXDialog* Pane(const QAXDialog& iSplitter, size_t iIndex) {
  size_t seen = 0;
  // The counter moves only on frames: among a button and two frames, index 1 gives the third
  // child.
  for (QAXDialog* child : iSplitter.GetChildren())
    if (child->IsAKindOf("QAXDlgFrame") && seen++ == iIndex)
      return child;
  return nullptr;
}

} // namespace

QAXDialog* QAXDlgSplitter::GetFirstPane() const {
  return Pane(*this, 0);
}
QAXDialog* QAXDlgSplitter::GetSecondPane() const {
  return Pane(*this, 1);
}

int QAXDlgSplitter::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgSplitter") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
