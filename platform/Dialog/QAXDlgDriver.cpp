/*
 * Resolves slash-separated paths to dialogs and runs an action on the one found, once it proves
 * reachable. Nothing is cached: each call walks the live tree again, and actions go through
 * QAXDlgDelivery::RunUserAction, so its hooks apply.
 */
#include "QAXDlgDriver.h"

#include <string_view>

#include "QAXDialog.h"
#include "QAXDlgDelivery.h"
#include "QAXDlgSnapshot.h"

namespace {

// Tests the dialog before its children, so an ancestor wins over a descendant of the same name.
QAXDialog* FindIn(QAXDialog* iDialog, const char* iName) {
  if (iDialog->GetName() == iName)
    return iDialog;
  for (QAXDialog* child : iDialog->GetChildren())
    if (QAXDialog* found = FindIn(child, iName))
      return found;
  return nullptr;
}

} // namespace

QAXDialog* QAXDlgDriver::Find(const char* iPath) {
  if (!iPath)
    return nullptr;
  std::string_view rest(iPath);
  QAXDialog* current = nullptr;
  // For "MainWindow/ErrorMessage" the first pass cuts at 10 and matches a top dialog, then the
  // second finds no slash and returns the child. Only the first top dialog of a name is tried,
  // with no going back when a later part fails.
  for (bool first = true;; first = false) {
    const size_t slash = rest.find('/');
    const std::string name(rest.substr(0, slash));
    if (first) {
      for (QAXDialog* top : QAXDialog::GetTopDialogs())
        if (top->GetName() == name.c_str()) {
          current = top;
          break;
        }
    } else {
      current = current->FindChild(name.c_str());
    }
    if (!current || slash == std::string_view::npos)
      return current;
    rest = rest.substr(slash + 1);
  }
}

QAXDialog* QAXDlgDriver::FindAny(const char* iName) {
  if (!iName)
    return nullptr;
  for (QAXDialog* top : QAXDialog::GetTopDialogs())
    if (QAXDialog* found = FindIn(top, iName))
      return found;
  return nullptr;
}

HRESULT QAXDlgDriver::Act(const char* iPath, const std::function<void(QAXDialog*)>& iAction) {
  QAXDialog* target = Find(iPath);
  if (!target || !target->IsReachable() || !iAction)
    return E_FAIL;
  return QAXDlgDelivery::RunUserAction([&] { iAction(target); });
}

void QAXDlgDriver::AnswerNextMessageBox(int iAnswer) {
  QAXMessageBoxLog::ScriptAnswer(iAnswer);
}

const std::vector<QAXMessageBoxLog::Entry>& QAXDlgDriver::MessageBoxes() {
  return QAXMessageBoxLog::GetEntries();
}

std::string QAXDlgDriver::Snapshot(const char* iPath) {
  return QAXDlgSnapshot::Of(Find(iPath));
}

void QAXDlgDriver::Flush() {
  QAXDlgDelivery::Flush();
}
