/*
 * Links commands into a tree and carries notifications through it. A registration is one shared
 * record listed at both its sender and its receiver, so either end can find and undo it when it
 * goes. Sending tries the sender's own list first and then climbs the command fathers, stopping at
 * the first level with a matching registration. Destruction can be put off through a process-wide
 * queue, whose entries stand for the reference an owner or maker holds.
 */
#include "QAXCommand.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

#include "QAXNotification.h"

namespace qax::commands {

struct AnalyseCallback {
  QAXCallbackId id = 0;
  QAXCommand* sender = nullptr;
  QAXCommand* receiver = nullptr;
  std::string kind; // class name of the notification
  QAXCommandMethod method = nullptr;
  void* clientData = nullptr;
  // Set by Unlink so that a delivery already under way, which holds its own copies of these
  // pointers, skips the record.
  bool removed = false;
};

} // namespace qax::commands

using qax::commands::AnalyseCallback;

namespace {

// The queued pointers carry no reference of their own, which is why a command takes itself out
// first thing in its destructor.
std::vector<QAXCommand*>& Queue() {
  static std::vector<QAXCommand*> queue;
  return queue;
}

template <class T> void Erase(std::vector<T>& v, const T& x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

// Takes the callback out of both its sender's and its receiver's lists.
void Unlink(const std::shared_ptr<AnalyseCallback>& cb,
            std::vector<std::shared_ptr<AnalyseCallback>>& a,
            std::vector<std::shared_ptr<AnalyseCallback>>& b) {
  cb->removed = true;
  Erase(a, cb);
  Erase(b, cb);
}

} // namespace

QAXCommand::QAXCommand(QAXCommand* iFather, const QAXString& iName) : _name(iName) {
  if (iFather) {
    // The owner takes over the first reference by storing the raw pointer: no AddRef here, one
    // Release in the owner's destructor.
    _owner = iFather;
    iFather->_owned.push_back(this);
  }
  SetFather(iFather);
}

QAXCommand::~QAXCommand() {
  DropFromQueue();
  // Children first: they may still send to this command while they go.
  std::vector<QAXCommand*> owned;
  // The list is emptied before the walk and each child's _owner is cleared before its release, so
  // a child that goes does not alter a list being iterated.
  owned.swap(_owned);
  for (QAXCommand* child : owned) {
    child->_owner = nullptr;
    child->DropFromQueue(); // the reference a queued destruction stood for is released here
    child->Release();
  }
  for (QAXCommand* c : std::vector<QAXCommand*>(_fatherOf))
    c->_father = nullptr;
  _fatherOf.clear();
  SetFather(nullptr);
  if (_owner)
    Erase(_owner->_owned, this);
  _owner = nullptr;
  // Walks a copy, since Unlink erases from the member list. A command registered on itself leaves
  // both lists here, so the next loop does not meet it again.
  for (auto& cb : Callbacks(_asSender))
    Unlink(cb, _asSender, cb->receiver->_asReceiver);
  for (auto& cb : Callbacks(_asReceiver))
    Unlink(cb, _asReceiver, cb->sender->_asSender);
}

void QAXCommand::SetFather(QAXCommand* iFather) {
  if (_father)
    Erase(_father->_fatherOf, this);
  _father = iFather;
  if (_father)
    _father->_fatherOf.push_back(this);
}

void QAXCommand::DetachFromOwner() {
  if (!_owner)
    return;
  Erase(_owner->_owned, this);
  _owner = nullptr;
}

QAXCallbackId QAXCommand::AddAnalyseNotificationCB(QAXCommand* iSender, QAXNotification* iKind,
                                                   QAXCommandMethod iMethod, void* iClientData) {
  if (!iSender || !iKind || !iMethod)
    return 0;
  const char* kind = iKind->IsA();
  // The same method with another iClientData counts as a second registration and gets its own
  // identifier.
  for (const auto& cb : iSender->_asSender)
    if (cb->receiver == this && cb->kind == kind && cb->method == iMethod &&
        cb->clientData == iClientData)
      return cb->id;
  auto cb = std::make_shared<AnalyseCallback>();
  cb->id = qax::events::NewCallbackId();
  cb->sender = iSender;
  cb->receiver = this;
  cb->kind = kind;
  cb->method = iMethod;
  cb->clientData = iClientData;
  iSender->_asSender.push_back(cb);
  _asReceiver.push_back(cb);
  return cb->id;
}

void QAXCommand::RemoveAnalyseNotificationCB(QAXCallbackId iId) {
  for (auto& cb : Callbacks(_asReceiver))
    if (cb->id == iId)
      Unlink(cb, _asReceiver, cb->sender->_asSender);
}

void QAXCommand::RemoveAnalyseNotificationCB(QAXCommand* iSender, QAXNotification* iKind) {
  if (!iSender)
    return;
  std::string kind = iKind ? iKind->IsA() : "";
  for (auto& cb : Callbacks(_asReceiver))
    if (cb->sender == iSender && (!iKind || cb->kind == kind))
      Unlink(cb, _asReceiver, iSender->_asSender);
}

bool QAXCommand::Deliver(QAXNotification* iNotification) {
  const char* kind = iNotification->IsA();
  Callbacks turn;
  // Matches are copied before any method runs, because methods may add or remove registrations.
  // One added meanwhile waits for the next send; one removed is skipped by its flag.
  for (const auto& cb : _asSender)
    if (cb->kind == kind)
      turn.push_back(cb);
  if (turn.empty())
    return false;
  for (const auto& cb : turn)
    if (!cb->removed)
      (cb->receiver->*(cb->method))(cb->sender, iNotification, cb->clientData);
  return true;
}

void QAXCommand::SendNotification(QAXCommand* iDestination, QAXNotification* iNotification) {
  if (!iNotification)
    return;
  iNotification->AddRef();
  if (!Deliver(iNotification)) {
    std::unordered_set<QAXCommand*> seen{this}; // a loop of fathers ends the way up
    // With a null destination, a command A under B under C tries A, then B, then C. If C's father
    // were A again, the failed insert would end the loop.
    for (QAXCommand* level = iDestination ? iDestination : _father;
         level && seen.insert(level).second; level = level->_father)
      if (level->Deliver(iNotification))
        break;
  }
  iNotification->Release();
}

QAXBaseUnknown* QAXCommand::SendObject(const char* iClassName, QAXNotification* iNotification) {
  if (!iClassName || !iNotification)
    return nullptr;
  QAXBaseUnknown* object = iNotification->GetObject();
  if (object && object->IsAKindOf(iClassName))
    return object;
  // The reference GetObject handed out is given back when the object is of another class.
  if (object)
    object->Release();
  return nullptr;
}

void QAXCommand::RequestDelayedDestruction() {
  auto& q = Queue();
  if (std::find(q.begin(), q.end(), this) == q.end())
    q.push_back(this);
}

void QAXCommand::DropFromQueue() {
  Erase(Queue(), this);
}

void QAXCommand::RunDelayedDestructions() {
  static bool running = false;
  if (running)
    return;
  running = true;
  auto& q = Queue();
  while (!q.empty()) {
    QAXCommand* c = q.front();
    // Taken off before the release, so that destructors may queue or drop other commands and the
    // loop picks up what they add.
    q.erase(q.begin());
    // Without this the owner would still list the command and release the same reference again in
    // its own destructor.
    c->DetachFromOwner();
    c->Release();
  }
  running = false;
}

int QAXCommand::GetDelayedDestructionCount() {
  return (int)Queue().size();
}

int QAXCommand::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXCommand") == 0)
    return 1;
  return QAXEventSubscriber::IsAKindOf(iName);
}
