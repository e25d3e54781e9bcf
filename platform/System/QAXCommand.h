// Base of dialog objects, frames, windows and manipulators: a node of the command tree.
//
// Two relations: the owner, the father given at construction, holds the command's first
// reference and releases it when it is destroyed itself ("destroying a command destroys its
// children"); the command father (SetFather, by default the owner) is where notifications go up.
// A command made without a father is held by its maker.
//
// Notifications: a receiver registers a method on (sender, kind) with AddAnalyseNotificationCB,
// where kind is the notification object the sender hands out and matching is by its class name.
// SendNotification delivers to every method registered on (sender, kind), in registration order;
// with none, the notification goes up the command-father chain from the destination, offered at
// each level as sent by that level, until a level handles it or the root drops it. Registering
// twice the same way adds nothing; registrations go when their sender or receiver goes.
//
// RequestDelayedDestruction queues the command; RunDelayedDestructions, which the toolkit calls
// when the outermost user action or callback returns, releases the reference its owner (or maker)
// holds, after taking it out of its owner's children.
#pragma once

#include <memory>
#include <vector>

#include "QAXEventSubscriber.h"
#include "QAXString.h"

class QAXCommand;
class QAXNotification;

using QAXCommandMethod = void (QAXCommand::*)(QAXCommand* iSender, QAXNotification* iNotification,
                                              void* iClientData);

namespace qax::commands {
struct AnalyseCallback;
} // namespace qax::commands

class QAXCommand : public QAXEventSubscriber {
public:
  explicit QAXCommand(QAXCommand* iFather = nullptr, const QAXString& iName = "");

  const QAXString& GetName() const { return _name; }

  // The command father: where notifications go up. Null makes this command a root.
  void SetFather(QAXCommand* iFather);
  QAXCommand* GetFather() const { return _father; }

  // The owner and the commands it owns, in creation order.
  QAXCommand* GetOwner() const { return _owner; }
  const std::vector<QAXCommand*>& GetOwnedCommands() const { return _owned; }
  // Leaves the owner: the command then lives until released or destroyed by delayed destruction.
  void DetachFromOwner();

  // A non-zero identifier; 0 for a null sender, kind or method.
  QAXCallbackId AddAnalyseNotificationCB(QAXCommand* iSender, QAXNotification* iKind,
                                         QAXCommandMethod iMethod, void* iClientData = nullptr);
  void RemoveAnalyseNotificationCB(QAXCallbackId iId);
  // This receiver's registrations on iSender for the class of iKind (null: for every kind).
  void RemoveAnalyseNotificationCB(QAXCommand* iSender, QAXNotification* iKind = nullptr);

  // Sent by this command; a null destination starts the way up at its command father.
  void SendNotification(QAXCommand* iDestination, QAXNotification* iNotification);

  // The object the notification carries when it is a kind of iClassName, with one reference
  // for the caller; else null.
  virtual QAXBaseUnknown* SendObject(const char* iClassName, QAXNotification* iNotification);

  // Queues this command for destruction (once, however often asked).
  void RequestDelayedDestruction();
  // Runs the queue, including what is queued while it runs. A nested call does nothing.
  static void RunDelayedDestructions();
  static int GetDelayedDestructionCount();

  const char* IsA() const override { return "QAXCommand"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXCommand() override;

private:
  using Callbacks = std::vector<std::shared_ptr<qax::commands::AnalyseCallback>>;
  // Delivers to the registrations on (this, kind of iNotification); false when there are none.
  bool Deliver(QAXNotification* iNotification);
  void DropFromQueue();

  QAXString _name;
  QAXCommand* _owner = nullptr;
  QAXCommand* _father = nullptr;
  std::vector<QAXCommand*> _owned;
  std::vector<QAXCommand*> _fatherOf; // the commands whose command father this is
  Callbacks _asSender;                // registrations on this command as sender
  Callbacks _asReceiver;              // registrations this command made
};
