#include "QAXSpecChange.h"

#include "QAXDocEvents.h"
#include "QAXDocument.h"
#include "QAXSpecChangeBatch.h"
#include "QAXSpecFeature.h"
#include "QAXSpecNotification.h"
#include "QAXTime.h"

int QAXSpecNotification::IsAKindOf(const char* iName) const {
  return (iName && std::string_view(iName) == "QAXSpecNotification") ||
         QAXNotification::IsAKindOf(iName);
}

namespace qax::spec {

namespace {
uint64_t changes = 0;

// The change as a call to the batch's listener.
[[gnu::noinline]] void HandOver(QAXSpecChangeBatch::Listener& iListener, QAXSpecFeature* iFeature,
                                QAXSpecFeature* iStartUp, QAXSpecFeature* iComponent,
                                const char* iEvent, QAXSpecNotification::Kind iKind) {
  QAXSpecChangeBatch::Change change;
  change.event = iEvent;
  change.kind = iKind;
  change.size = iComponent ? 2 : 1;
  auto put = [&change](int iAt, QAXSpecFeature* iOf) {
    change.path[iAt] = static_cast<QAXBaseUnknown*>(iOf);
    change.ids[iAt] = iOf->Id();
    if (!iOf->IsDead()) {
      QAXSpecFeature* father = iOf->Father();
      change.fathers[iAt] = static_cast<QAXBaseUnknown*>(father);
      if (!father)
        change.references[iAt] = static_cast<QAXBaseUnknown*>(iOf->Reference());
    }
  };
  put(0, iFeature);
  change.startUps[0] = static_cast<QAXBaseUnknown*>(iStartUp);
  if (iComponent) {
    put(1, iComponent);
    change.startUps[1] = static_cast<QAXBaseUnknown*>(iComponent->StartUpFeature());
  }
  iListener.TakeChange(change);
}

// The change as a notification to the document's subscribers.
[[gnu::noinline]] void Notify(QAXDocument* iDocument, QAXSpecFeature* iFeature,
                              QAXSpecFeature* iComponent, const char* iEvent,
                              QAXSpecNotification::Kind iKind) {
  if (!iDocument->HasCallback(iEvent))
    return;
  QAXListValQAXBaseUnknown_var path;
  path.Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(iFeature)));
  if (iComponent)
    path.Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(iComponent)));
  auto* n = new QAXSpecNotification(iKind, std::move(path));
  iDocument->Publish(iEvent, n);
  n->Release();
}

// Most changes of a batch are taken by a listener as they are: that path stays short.
void Publish(QAXDocument* iDocument, QAXSpecFeature* iFeature, QAXSpecFeature* iComponent,
             const char* iEvent, QAXSpecNotification::Kind iKind) {
  QAXDocument* doc = iDocument;
  if (!doc || doc->IsLoading())
    return;
  // Null, and not none, when no batch is open.
  bool none = false;
  QAXSpecChangeBatch::Listener* listener = QAXSpecChangeBatch::ListenerFor(*doc, iEvent, none);
  if (none)
    return;
  if (!listener) {
    Notify(doc, iFeature, iComponent, iEvent, iKind);
    return;
  }
  QAXSpecFeature* startUp = iFeature->StartUpFeature();
  if (!iComponent && iEvent == QAXDocEvents::CHANGE) {
    auto* feature = static_cast<QAXBaseUnknown*>(iFeature);
    if (listener->loggedStartUp == static_cast<QAXBaseUnknown*>(startUp) &&
        listener->TakeChangeOf(feature))
      return;
    // A row sets its description's attributes one after the other: the same change again.
    if (listener->repeatFeature == feature &&
        listener->TakeChangeAgain(
            feature, iFeature->Id(),
            iFeature->IsDead() ? nullptr : static_cast<QAXBaseUnknown*>(iFeature->Father()),
            static_cast<QAXBaseUnknown*>(startUp)))
      return;
  }
  HandOver(*listener, iFeature, startUp, iComponent, iEvent, iKind);
}
} // namespace

int64_t Now() {
  // Converted once a second, not at every change.
  static time_t last = -1;
  static int64_t lastValue = 0;
  const time_t now = QAXTime::GetCurrentTimeT();
  if (now != last || lastValue == 0) {
    last = now;
    lastValue = int64_t(QAXTime(now).ConvertToTimeT());
  }
  return lastValue;
}

uint64_t ChangeCount() {
  return changes;
}

const uint64_t* ChangeCounter() {
  return &changes;
}

namespace {
// Stamp's work, answering the feature's document (null for none): a change that also publishes
// asks for it once.
QAXDocument* StampIn(QAXSpecFeature* iFeature) {
  // Counted before anything else: a change while a document loads is a change too.
  ++changes;
  QAXDocument* doc = iFeature ? iFeature->Document() : nullptr;
  if (!doc || doc->IsLoading())
    return doc;
  const int64_t now = Now();
  int guard = 0;
  // Fathers stamped by an earlier change of this second are left as they are.
  for (QAXSpecFeature* f = iFeature; f && guard < 100000; f = f->Father(), ++guard)
    if (f->Modified() != now)
      f->SetModified(now);
  doc->MarkChanged();
  return doc;
}
} // namespace

void Stamp(QAXSpecFeature* iFeature) {
  StampIn(iFeature);
}

void Created(QAXSpecFeature* iFeature) {
  QAXDocument* doc = StampIn(iFeature);
  Publish(doc, iFeature, nullptr, QAXDocEvents::CHANGE, QAXSpecNotification::Create);
}

void Modified(QAXSpecFeature* iFeature) {
  QAXDocument* doc = StampIn(iFeature);
  Publish(doc, iFeature, nullptr, QAXDocEvents::CHANGE, QAXSpecNotification::Modify);
}

void ComponentAdded(QAXSpecFeature* iFeature, QAXSpecFeature* iComponent) {
  QAXDocument* doc = StampIn(iFeature);
  Publish(doc, iFeature, iComponent, QAXDocEvents::CHANGE, QAXSpecNotification::Create);
}

void AboutToRemove(QAXSpecFeature* iFeature) {
  ++changes;
  Publish(iFeature->Document(), iFeature, nullptr, QAXDocEvents::DELETION,
          QAXSpecNotification::Delete);
}

} // namespace qax::spec
