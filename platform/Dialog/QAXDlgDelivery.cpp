/*
 * Runs actions under a shared depth count that decides whether a notification goes out now or
 * waits. Guarded turns an escaping QAXErrorException into a recorded message and a false result,
 * and the action that started at depth 0 then calls Settle to empty the queue and run the delayed
 * destructions. Send and Queue read the same depth, so both behave differently inside and outside
 * an action.
 */
#include "QAXDlgDelivery.h"

#include <deque>

#include "QAXCommand.h"
#include "QAXDialog.h"
#include "QAXDlgNotify.h"
#include "QAXError.h"
#include "QAXNotification.h"

namespace {

// The sender is a plain pointer, so a dialog must go through Forget before it dies while entries
// of it wait.
struct Waiting {
  QAXDialog* sender;
  QAXNotification* notification; // one reference
};

struct State {
  int depth = 0;
  std::function<bool()> mayAct;
  std::function<void()> ended;
  std::deque<Waiting> queue;
  std::vector<QAXUnicodeString> caught;
};

State& TheState() {
  static State state;
  return state;
}

// Keeps the depth right whatever leaves the action.
struct Depth {
  // Counting by scope restores the depth even when an exception passes through; a count left too
  // high would keep later actions from being outermost, and the queue would not be settled.
  Depth() { ++TheState().depth; }
  ~Depth() { --TheState().depth; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;
};

QAXDialog* MainWindow() {
  for (QAXDialog* top : QAXDialog::GetTopDialogs())
    if (top->GetName() == "MainWindow")
      return top;
  return nullptr;
}

// Runs while the failed step still counts in the depth, so what the box queues waits for Settle,
// whose delayed destructions also remove the box.
void ShowCaught(QAXError* iError) {
  const QAXUnicodeString message = iError ? iError->GetNLSMessage() : QAXUnicodeString();
  TheState().caught.push_back(message);
  if (QAXDialog* main = MainWindow()) {
    auto* box = new QAXDlgNotify(main, "Error", QAXDlgNfyError);
    box->DisplayBlocked(message, "");
    box->RequestDelayedDestruction();
  }
}

// Runs iStep; false when an error escaped it (caught and shown).
bool Guarded(const std::function<void()>& iStep) {
  try {
    iStep();
    return true;
  } catch (const QAXErrorException& e) {
    ShowCaught(e.GetError());
    return false;
  }
}

// What follows the outermost action: the waiting notifications, then delayed destructions.
bool Settle() {
  bool clean = true;
  State& state = TheState();
  while (!state.queue.empty()) {
    // The entry is copied and popped before delivery because callbacks may queue more or call
    // Forget, both of which change the deque.
    Waiting next = state.queue.front();
    state.queue.pop_front();
    {
      Depth inside;
      clean = Guarded([&] { next.sender->SendNotification(nullptr, next.notification); }) && clean;
    }
    next.notification->Release();
  }
  QAXCommand::RunDelayedDestructions();
  return clean;
}

} // namespace

HRESULT QAXDlgDelivery::RunAction(const std::function<void()>& iAction) {
  const bool outermost = TheState().depth == 0;
  bool clean;
  {
    Depth inside;
    clean = Guarded(iAction);
  }
  // Settle stands first so that it runs even when the action failed.
  if (outermost)
    clean = Settle() && clean;
  return clean ? S_OK : E_FAIL;
}

HRESULT QAXDlgDelivery::RunUserAction(const std::function<void()>& iAction) {
  State& state = TheState();
  if (state.mayAct && !state.mayAct())
    return E_FAIL;
  const HRESULT hr = RunAction(iAction);
  // Only an outermost user action announces its end; one started inside a callback returns here
  // with the depth still above 0.
  if (state.ended && state.depth == 0)
    state.ended();
  return hr;
}

void QAXDlgDelivery::SetUserActionHooks(std::function<bool()> iMayAct,
                                        std::function<void()> iEnded) {
  TheState().mayAct = std::move(iMayAct);
  TheState().ended = std::move(iEnded);
}

void QAXDlgDelivery::Send(QAXDialog* iSender, QAXNotification* iNotification) {
  if (!iSender || !iNotification)
    return;
  // Inside an action an error passes up to that action's Guarded and skips its remaining steps.
  if (TheState().depth > 0) {
    iSender->SendNotification(nullptr, iNotification);
    return;
  }
  RunAction([&] { iSender->SendNotification(nullptr, iNotification); });
}

void QAXDlgDelivery::Queue(QAXDialog* iSender, QAXNotification* iNotification) {
  if (!iSender || !iNotification)
    return;
  if (TheState().depth == 0) {
    Send(iSender, iNotification);
    return;
  }
  // Balanced by the Release in Settle after delivery, or in Forget.
  iNotification->AddRef();
  TheState().queue.push_back({iSender, iNotification});
}

void QAXDlgDelivery::Flush() {
  if (TheState().depth == 0)
    Settle();
}

void QAXDlgDelivery::Forget(QAXDialog* iDialog) {
  auto& queue = TheState().queue;
  for (auto it = queue.begin(); it != queue.end();) {
    if (it->sender == iDialog) {
      it->notification->Release();
      it = queue.erase(it);
    } else {
      ++it;
    }
  }
}

int QAXDlgDelivery::IsDelivering() {
  return TheState().depth > 0 ? 1 : 0;
}

int QAXDlgDelivery::GetQueuedCount() {
  return static_cast<int>(TheState().queue.size());
}

const std::vector<QAXUnicodeString>& QAXDlgDelivery::GetCaughtErrors() {
  return TheState().caught;
}

void QAXDlgDelivery::ClearCaughtErrors() {
  TheState().caught.clear();
}
