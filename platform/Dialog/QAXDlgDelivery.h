// How the toolkit delivers notifications (one process-wide state; the user-interface thread only).
//
// A user action runs through RunAction: it changes state and sends its notifications at once, to
// every callback registered on (sender, kind). A program change with a notify flag goes through
// Queue: inside a callback its notification waits until the callback returns; outside any it
// is delivered before Queue returns. When the outermost action returns, the queued notifications
// are delivered in order (they may queue more), then the delayed destructions run. Destroying a
// dialog drops what it had queued.
//
// A QAXErrorException escaping a callback is caught here: its error is recorded and, when the
// top dialog "MainWindow" exists, shown in a message box "Error" with the error's message. Any
// other exception (QAXFatalErrorException among them) goes on to the caller.
#pragma once

#include <functional>
#include <vector>

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXDialog;
class QAXNotification;

class QAXDlgDelivery {
public:
  // S_OK once iAction and what it caused have run; E_FAIL when an error escaped a callback.
  static HRESULT RunAction(const std::function<void()>& iAction);
  // A user action of the driver: refused (E_FAIL, iAction not run) while the gate says no, else
  // RunAction, then the end hook. The application frame sets both while it runs (its transaction
  // lock, its command-end event); null hooks let every action through and announce nothing.
  static HRESULT RunUserAction(const std::function<void()>& iAction);
  static void SetUserActionHooks(std::function<bool()> iMayAct, std::function<void()> iEnded);
  // Sends iNotification from iSender now, as part of the current action (one is opened when none
  // runs). Null arguments send nothing.
  static void Send(QAXDialog* iSender, QAXNotification* iNotification);
  // The notification of a program change made with the notify flag (see above); a reference on
  // iNotification is kept while it waits.
  static void Queue(QAXDialog* iSender, QAXNotification* iNotification);
  // Delivers what waits and runs the delayed destructions, when no action runs.
  static void Flush();
  // Drops what iDialog had queued (it is going).
  static void Forget(QAXDialog* iDialog);

  // 1 while an action or a callback runs.
  static int IsDelivering();
  static int GetQueuedCount();
  // The messages of the errors caught so far, oldest first; ClearCaughtErrors empties the list.
  static const std::vector<QAXUnicodeString>& GetCaughtErrors();
  static void ClearCaughtErrors();
};
