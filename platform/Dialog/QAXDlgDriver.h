// The driver: plays the user on the headless toolkit, for tests, the demo and the host's command
// line. Paths name dialogs by their names from a top dialog, separated by "/"
// ("MainWindow/ErrorMessage"). Each action answers S_OK, or E_FAIL when it is refused (no such
// dialog, or one hidden, itself or an ancestor, or insensitive) and then nothing changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QAXMessageBoxLog.h"
#include "QAXSysTypes.h"

class QAXDialog;

class QAXDlgDriver {
public:
  // The dialog at iPath, without a reference; null when none (or a null path).
  static QAXDialog* Find(const char* iPath);
  // The first dialog of that name, depth-first through the top dialogs in creation order.
  static QAXDialog* FindAny(const char* iName);

  // One user action on the dialog at iPath: refused as said above, else iAction changes its state
  // and sends what it causes through QAXDlgDelivery (queued notifications and delayed
  // destructions follow). E_FAIL too when an error escaped a callback.
  static HRESULT Act(const char* iPath, const std::function<void(QAXDialog*)>& iAction);

  // The answer the next message box gives (QAXDlgNfyAnswer); answers queue in order.
  static void AnswerNextMessageBox(int iAnswer);
  // The boxes shown so far, oldest first.
  static const std::vector<QAXMessageBoxLog::Entry>& MessageBoxes();

  // The text snapshot of the tree at iPath; "" when there is none.
  static std::string Snapshot(const char* iPath);

  // Delivers what is queued and runs the delayed destructions (done after each action anyway).
  static void Flush();
};
