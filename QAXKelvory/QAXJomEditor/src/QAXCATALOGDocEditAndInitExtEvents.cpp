// The two document-event callbacks of the catalog document's initialisation extension.
//
// While a batch of changes runs (QAXSpecChangeBatch), the keyword caches are dropped at once, as
// outside a batch; the redraws, model events and the UI activation wait for the batch's end and go
// out once per object: the redraws, creations and deletions in the order of the objects' last
// changes, then one modify per modified object in the order of the last changes, then the UI
// activation of the chapter that ended the last path. The interfaces of each object are asked
// once per event then, not once per change.
#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <utility>
#include <unordered_map>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "QAXCATALOGDocEditAndInitExt.h"

#include "QAXCatalogChapterExt.h"
#include "QAXCatalogModelEvents.h"
#include "QAXCatalogPendingEvents.h"
#include "QAXCreate.h"
#include "QAXDelete.h"
#include "QAXDocEvents.h"
#include "QAXDocument.h"
#include "QAXExtIModelEvents.h"
#include "QAXFrmEditor.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXIEditor.h"
#include "QAXIModelEvents.h"
#include "QAXIRedrawEvent.h"
#include "QAXISpecObject.h"
#include "QAXModelEventLog.h"
#include "QAXModify.h"
#include "QAXNotificationDispatcher.h"
#include "QAXPathElement.h"
#include "QAXRedrawEventLog.h"
#include "QAXSpecChangeBatch.h"
#include "QAXSpecNotification.h"
#include "QAXTie.h"

namespace {

// The notification as a feature change; null for another kind. The document's notifications are
// of that very class: its exact type is compared first, cheaper than a cast through the bases.
QAXSpecNotification* AsChange(QAXNotification* iNotification) {
  if (iNotification && typeid(*iNotification) == typeid(QAXSpecNotification))
    return static_cast<QAXSpecNotification*>(iNotification);
  return dynamic_cast<QAXSpecNotification*>(iNotification);
}

// The chapter holding a description, with one reference; null for anything else.
QAXICatalogChapter* ChapterOfDescription(QAXBaseUnknown* iObject) {
  QAXICatalogDescription_var description(iObject);
  QAXICatalogChapter* chapter = nullptr;
  if (!description || FAILED(description->GetChapter(chapter)))
    return nullptr;
  return chapter;
}

void ResetKeywordCache(QAXICatalogChapter* iChapter);

[[gnu::noinline]] void ResetKeywordCacheOfOther(QAXCatalogPendingEvents& ioPending,
                                                QAXICatalogChapter* iChapter) {
  QAXCatalogChapterExt* extension = dynamic_cast<QAXCatalogChapterExt*>(iChapter);
  ioPending.KeepExtension(iChapter, extension);
  if (extension)
    extension->ResetKeywordCache();
  else
    ResetKeywordCache(iChapter);
}

// The same in a batch, where the chapters met are few and met again and again.
inline void ResetKeywordCache(QAXCatalogPendingEvents& ioPending, QAXICatalogChapter* iChapter) {
  QAXCatalogChapterExt* extension = nullptr;
  if (ioPending.ExtensionOf(iChapter, extension) && extension)
    extension->ResetKeywordCache();
  else
    ResetKeywordCacheOfOther(ioPending, iChapter);
}

void ResetKeywordCache(QAXICatalogChapter* iChapter) {
  // A chapter's own extension is the one the chapter answers: no need to ask it again.
  if (auto* extension = dynamic_cast<QAXCatalogChapterExt*>(iChapter)) {
    extension->ResetKeywordCache();
    return;
  }
  QAXICatalogChapter* chapter = iChapter;
  ResetChapterKeywordCache(chapter);
}

// A keyword's feature hangs below its chapter: its removal makes the chapter's list stale.
void ResetKeywordCacheOfFather(QAXBaseUnknown* iObject) {
  QAXISpecObject_var feature(iObject);
  QAXISpecObject* father = !!feature ? feature->GetFather() : nullptr;
  QAXICatalogChapter_var chapter(father);
  if (father)
    father->Release();
  if (!!chapter)
    ResetKeywordCache(chapter);
}

// A request nobody hears is not made: the object's redraw extension, made for each request, costs
// more than the rest of a change's events (a large build has no tree open).
void Redraw(QAXBaseUnknown* iObject) {
  if (!QAXRedrawEventLog::IsHeard())
    return;
  QAXIRedrawEvent_var redraw(iObject);
  if (!!redraw)
    redraw->Redraw();
}

// Sends the event through the catalog container's dispatcher, then the object's own.
void Send(QAXNotification* iEvent, QAXNotificationDispatcher* iRoot, QAXIModelEvents* iOwn) {
  if (iRoot)
    iRoot->Dispatch(*iEvent);
  if (QAXNotificationDispatcher* own = iOwn ? iOwn->GetDispatcher() : nullptr)
    own->Dispatch(*iEvent);
  iEvent->Release();
}

// A description that goes is no longer waited for by its chapter.
void ForgetWaiting(QAXICatalogChapter* iChapter, QAXBaseUnknown* iObject) {
  if (QAXCatalogModelEvents::Waiting() == 0)
    return;
  QAXBaseUnknown* chapter = iChapter->GetImpl();
  QAXBaseUnknown* impl = iObject->GetImpl();
  QAXBaseUnknown* adapter = chapter && impl ? Tie_Link(chapter, IID_QAXIModelEvents) : nullptr;
  if (!adapter)
    return;
  if (auto* events = dynamic_cast<QAXCatalogModelEvents*>(
          QAXExtIModelEvents::OfEvents(static_cast<QAXIModelEvents*>(adapter))))
    events->Forget(impl);
  adapter->Release();
}

// What the deletion of iObject tells: a description's deletion is its chapter's. The keyword
// caches concerned are dropped.
QAXBaseUnknown_var DeletionTarget(QAXBaseUnknown* iObject) {
  QAXBaseUnknown_var target(iObject);
  if (QAXICatalogChapter* chapter = ChapterOfDescription(iObject)) {
    ForgetWaiting(chapter, iObject);
    ResetKeywordCache(chapter);
    target = chapter;
    chapter->Release();
  } else {
    ResetKeywordCacheOfFather(iObject);
  }
  return target;
}

void SendDeletion(QAXBaseUnknown* iTarget, QAXNotificationDispatcher* iRoot) {
  Redraw(iTarget);
  QAXIModelEvents_var own(iTarget);
  Send(new QAXDelete(iTarget), iRoot, own);
}

// The catalog's own model-events extension behind iEvents, which connects as the platform's
// does; null for any other.
QAXExtIModelEvents* CatalogExtensionOf(QAXIModelEvents* iEvents) {
  QAXExtIModelEvents* extension = QAXExtIModelEvents::OfEvents(iEvents);
  return extension && typeid(*extension) == typeid(QAXCatalogModelEvents) ? extension : nullptr;
}

// The change of iObject after the caches: the redraw and, for a description under its chapter
// iOwner, the chapter connected to it and the create event. Answers the object to tell of the
// modification: the chapter when it has model events, else the object when it has; null when
// neither has. iMayHaveEvents false: the object is known to answer no model events. iOwnerEvents,
// when given, is what iOwner answered for its model events, and iOwnerExtension the catalog's
// extension behind them when they are of that kind.
QAXBaseUnknown_var ReactToChange(QAXBaseUnknown* iObject, QAXICatalogChapter* iOwner,
                                 bool iMayHaveEvents = true,
                                 const QAXIModelEvents_var* iOwnerEvents = nullptr,
                                 QAXExtIModelEvents* iOwnerExtension = nullptr,
                                 bool iUnderFather = false) {
  Redraw(iObject);
  if (iUnderFather && iOwnerExtension && iOwnerEvents && iOwner)
    if (QAXBaseUnknown* impl = iObject->GetImpl()) {
      if (QAXBaseUnknown* made = Tie_Link(impl, IID_QAXIModelEvents)) {
        made->Release();
      } else {
        // Nobody has asked for its model events, so nobody hears them but the chapter: the
        // chapter is told as if they were connected, and the connection is made with them.
        static_cast<QAXCatalogModelEvents*>(iOwnerExtension)->ConnectWhenMade(impl);
        QAXCreate* created = new QAXCreate(iObject, iOwner);
        QAXModelEventLog::Record(created->IsA(), impl, impl);
        (*iOwnerEvents)->Receive(*created);
        created->Release();
        return QAXBaseUnknown_var(iOwner);
      }
    }
  QAXIModelEvents_var own;
  if (iMayHaveEvents)
    own = QAXIModelEvents_var(iObject);
  QAXIModelEvents_var ownerEvents = iOwnerEvents ? *iOwnerEvents : QAXIModelEvents_var(iOwner);
  QAXBaseUnknown* impl = iObject->GetImpl();
  QAXBaseUnknown* ownerImpl = iOwner ? iOwner->GetImpl() : nullptr;
  if (!!own && !!ownerEvents && impl && ownerImpl) {
    // The chapter hears its new description's events from now on. Its extension at hand takes
    // the description's events as they are, without asking the description for them again.
    if (iOwnerExtension)
      iOwnerExtension->ConnectToEvents(own);
    else
      ownerEvents->ConnectTo(impl);
    QAXCreate* created = new QAXCreate(iObject, iOwner);
    own->Dispatch(*created);
    created->Release();
  }
  if (!!ownerEvents)
    return QAXBaseUnknown_var(iOwner);
  if (!!own)
    return QAXBaseUnknown_var(iObject);
  return QAXBaseUnknown_var();
}

void SendModify(QAXBaseUnknown* iObject, QAXNotificationDispatcher* iRoot) {
  QAXIModelEvents_var own(iObject);
  Send(new QAXModify(iObject, IID_QAXBaseUnknown), iRoot, own);
}

// What was freed goes back to the system: the memory the batch's end allocates comes from the
// heap's top, where the chunks it frees are not.
void GiveBackFreed() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// The object's implementation, as the pending entries are keyed.
QAXBaseUnknown* ImplOf(QAXBaseUnknown* iObject) {
  QAXBaseUnknown* impl = iObject->GetImpl();
  return impl ? impl : iObject;
}

// Of a kind whose objects can only be redrawn: no model events, neither chapter nor description.
bool OnlyRedrawn(unsigned char iKind) {
  return (iKind & QAXCatalogPendingEvents::NoEvents) &&
         !(iKind & (QAXCatalogPendingEvents::Chapter | QAXCatalogPendingEvents::Description));
}

// What kind of catalog object the entry's object is, with its chapter and description handles.
// Objects of late types met before in the batch answer the same interfaces: most are value
// features, which need no question then.
// iStartUp, when known, is what the object was made from; iStartUpKind, when given, the kind
// already found for it.
void Classify(QAXCatalogPendingEvents& ioPending, QAXCatalogPendingEvents::Entry& ioEntry,
              QAXBaseUnknown* iObject, QAXBaseUnknown* iStartUp,
              const unsigned char* iStartUpKind) {
  unsigned char kind = iStartUpKind ? *iStartUpKind : 0;
  bool known = iStartUpKind || ioPending.KindOfStartUp(iStartUp, kind);
  if (!known) {
    known = ioPending.KindOfLateTypes(ioEntry, kind);
    if (known)
      ioPending.KeepStartUpKind(iStartUp, kind);
  }
  if (known &&
      !(kind & (QAXCatalogPendingEvents::Chapter | QAXCatalogPendingEvents::Description))) {
    ioEntry.kind = kind;
    return;
  }
  // An object of known late types is asked only for the handles its kind has.
  const unsigned char asked = known ? kind : 0xFF;
  kind = QAXCatalogPendingEvents::Known;
  QAXICatalogChapter_var chapter;
  if (asked & QAXCatalogPendingEvents::Chapter)
    chapter = QAXICatalogChapter_var(iObject);
  if (!!chapter)
    kind |= QAXCatalogPendingEvents::Chapter;
  QAXICatalogDescription_var description;
  // A live object of known late types answers as the others did: its description handle is
  // asked for when first needed (a build's descriptions seldom need it).
  const bool describeLater =
      known && (asked & QAXCatalogPendingEvents::Description) && !iObject->IsNull();
  if (describeLater)
    kind |= QAXCatalogPendingEvents::Description |
            (asked & QAXCatalogPendingEvents::CatalogDescription);
  else if (asked & QAXCatalogPendingEvents::Description)
    description = QAXICatalogDescription_var(iObject);
  if (!!description) {
    kind |= QAXCatalogPendingEvents::Description;
    if (QAXCatalogPendingEvents::IsCatalogDescription(description))
      kind |= QAXCatalogPendingEvents::CatalogDescription;
  }
  if (known)
    kind |= asked & QAXCatalogPendingEvents::CatalogEvents;
  else if (const QAXIModelEvents_var events(iObject); !events)
    kind |= QAXCatalogPendingEvents::NoEvents;
  else if (CatalogExtensionOf(events))
    kind |= QAXCatalogPendingEvents::CatalogEvents;
  if (!known)
    ioPending.KeepKind(kind, iStartUp);
  ioEntry.kind = kind;
  ioPending.KeepHandles(ioEntry, chapter, description, describeLater);
}

// Visits the entries' changes and deletions in the order of their times (each time is given to
// one event only). A batch may leave an event for every feature of a large build: while the times
// and positions fit in one word each event is a time and a position in one word, sorted; a table
// by time would be as long as every change of the batch, the logged ones too.
template <class Visit>
void InTimeOrder(std::vector<QAXCatalogPendingEvents::Entry>& ioEntries, const Visit& iVisit) {
  std::uint64_t latest = 0;
  std::size_t count = 0;
  for (const QAXCatalogPendingEvents::Entry& entry : ioEntries) {
    latest = std::max({latest, entry.lastChange, entry.lastDeletion});
    count += (entry.lastChange != 0) + (entry.lastDeletion != 0);
  }
  if (ioEntries.size() < 0x7FFFFFFFu && latest <= 0xFFFFFFFFu) {
    // The time above; below, (position + 1) * 2, plus 1 for a deletion.
    std::vector<std::uint64_t> events;
    events.reserve(count);
    for (std::size_t i = 0; i < ioEntries.size(); ++i) {
      const std::uint64_t code = std::uint64_t(i + 1) * 2;
      if (ioEntries[i].lastChange)
        events.push_back(ioEntries[i].lastChange << 32 | code);
      if (ioEntries[i].lastDeletion)
        events.push_back(ioEntries[i].lastDeletion << 32 | (code + 1));
    }
    std::sort(events.begin(), events.end());
    for (const std::uint64_t event : events) {
      const auto code = std::uint32_t(event);
      iVisit(ioEntries[code / 2 - 1], (code & 1) != 0);
    }
    return;
  }
  struct Event {
    std::uint64_t at;
    std::size_t position;
    bool deletion;
  };
  std::vector<Event> events;
  events.reserve(count);
  for (std::size_t i = 0; i < ioEntries.size(); ++i) {
    if (ioEntries[i].lastChange)
      events.push_back({ioEntries[i].lastChange, i, false});
    if (ioEntries[i].lastDeletion)
      events.push_back({ioEntries[i].lastDeletion, i, true});
  }
  std::sort(events.begin(), events.end(),
            [](const Event& a, const Event& b) { return a.at < b.at; });
  for (const Event& event : events)
    iVisit(ioEntries[event.position], event.deletion);
}

} // namespace

void QAXCATALOGDocEditAndInitExt::DeletionCallback(QAXEventPublisher*,
                                                   QAXNotification* iNotification, void*,
                                                   QAXCallbackId) {
  QAXSpecNotification* change = AsChange(iNotification);
  if (!change)
    return;
  if (QAXSpecChangeBatch::IsOpen()) {
    DeferNotified(*change, true);
    return;
  }
  QAXIModelEvents_var rootEvents(_rootContainer);
  if (!rootEvents)
    return;
  QAXNotificationDispatcher* root = rootEvents->GetDispatcher();
  const QAXListValQAXBaseUnknown_var path = change->GivePath();
  for (int i = 1; i <= path.Size(); ++i)
    if (QAXBaseUnknown* object = path[i])
      SendDeletion(DeletionTarget(object), root);
}

void QAXCATALOGDocEditAndInitExt::ChangeCallback(QAXEventPublisher*, QAXNotification* iNotification,
                                                 void*, QAXCallbackId) {
  QAXSpecNotification* change = AsChange(iNotification);
  if (!change)
    return;
  if (QAXSpecChangeBatch::IsOpen()) {
    DeferNotified(*change, false);
    return;
  }
  QAXIModelEvents_var rootEvents(_rootContainer);
  if (!rootEvents)
    return;
  QAXNotificationDispatcher* root = rootEvents->GetDispatcher();
  const QAXListValQAXBaseUnknown_var path = change->GivePath();
  for (int i = 1; i <= path.Size(); ++i) {
    QAXBaseUnknown* object = path[i];
    if (!object)
      continue;
    QAXICatalogChapter_var chapter(object);
    if (!!chapter)
      ResetKeywordCache(chapter);
    QAXICatalogChapter_var owner;
    if (QAXICatalogChapter* holder = ChapterOfDescription(object)) {
      ResetKeywordCache(holder);
      owner = holder;
      holder->Release();
    }
    QAXBaseUnknown_var modified = ReactToChange(object, owner);
    if (!!modified)
      SendModify(modified, root);
  }

  QAXBaseUnknown* last = path.Size() > 0 ? path[path.Size()] : nullptr;
  QAXICatalogChapter_var lastChapter(last);
  if (!!lastChapter)
    MakeUIActive(last);
}

void QAXCATALOGDocEditAndInitExt::MakeUIActive(QAXBaseUnknown* iChapter) {
  QAXIEditor_var editors(static_cast<QAXBaseUnknown*>(Document()));
  QAXFrmEditor* editor = !!editors ? editors->GetEditor() : nullptr;
  if (!editor)
    return;
  QAXPathElement path(iChapter);
  editor->SetUIActiveObject(&path);
}

// --- Batches ---------------------------------------------------------------------------------

bool QAXCATALOGDocEditAndInitExt::RootHasModelEvents() {
  QAXBaseUnknown* root = _rootContainer;
  if (!_rootChecked || root != _checkedRoot) {
    _rootChecked = true;
    _checkedRoot = root;
    _rootHasEvents = !!QAXIModelEvents_var(root);
  }
  return _rootHasEvents;
}

QAXCatalogPendingEvents& QAXCATALOGDocEditAndInitExt::Pending() {
  if (!_pending) {
    _pending = std::make_unique<QAXCatalogPendingEvents>();
    QAXSpecChangeBatch::AtEnd(this, [this] { SendPendingEvents(); });
  }
  return *_pending;
}

void QAXCATALOGDocEditAndInitExt::BatchListener::TakeChange(
    const QAXSpecChangeBatch::Change& iChange) {
  // Most of a build's changes are of its values: one feature made from the start-up found last
  // to be only logged, which DeferChange would log after asking again what it knows.
  if (iChange.size == 1 && iChange.path[0] && iChange.event == QAXDocEvents::CHANGE &&
      owner->_pending && iChange.startUps[0] &&
      iChange.startUps[0] == owner->_pending->loggedStartUp && owner->RootKnownToHaveEvents()) {
    owner->_pending->Log(iChange.path[0]);
    return;
  }
  auto is = [&](const char* iEvent) {
    return iChange.event == iEvent || std::strcmp(iChange.event, iEvent) == 0;
  };
  if (is(QAXDocEvents::CHANGE))
    owner->DeferChange(iChange.path, iChange.ids, iChange.fathers, iChange.startUps,
                       iChange.references, iChange.size);
  else if (is(QAXDocEvents::DELETION))
    owner->DeferDeletion(iChange.path, iChange.size);
}

bool QAXCATALOGDocEditAndInitExt::BatchListener::TakeChangeOf(QAXBaseUnknown* iFeature) {
  // The start-up was marked by the events waiting now: a change of a value of a build.
  QAXCatalogPendingEvents* pending = owner->_pending.get();
  if (!iFeature || !pending || !loggedStartUp || pending->loggedStartUp != loggedStartUp ||
      !owner->RootKnownToHaveEvents())
    return false;
  pending->Log(iFeature);
  return true;
}

bool QAXCATALOGDocEditAndInitExt::BatchListener::TakeChangeAgain(QAXBaseUnknown* iFeature,
                                                                 std::int64_t iId,
                                                                 QAXBaseUnknown* iFather,
                                                                 QAXBaseUnknown* iStartUp) {
  // What TakeChange and DeferChange would do with it as a Change: a feature of the start-up
  // logged is logged there instead.
  QAXCatalogPendingEvents* pending = owner->_pending.get();
  if (!pending || !owner->RootKnownToHaveEvents() ||
      (iStartUp && iStartUp == pending->loggedStartUp))
    return false;
  const QAXCatalogPendingEvents::LastSingle& last = pending->lastSingle;
  if (!last.entry || last.object != iFeature || last.id != iId || !iFather ||
      last.father != iFather || last.startUp != iStartUp)
    return false;
  ResetKeywordCache(*pending, last.holder);
  pending->Entries()[last.entry - 1].lastChange = pending->Next();
  return true;
}

void QAXCATALOGDocEditAndInitExt::DeferNotified(const QAXSpecNotification& iChange,
                                                bool iDeletion) {
  const QAXListValQAXBaseUnknown_var& path = iChange.GivePath();
  std::vector<QAXBaseUnknown*> objects;
  objects.reserve(std::size_t(path.Size()));
  for (int i = 1; i <= path.Size(); ++i)
    objects.push_back(path[i]);
  if (iDeletion)
    DeferDeletion(objects.data(), int(objects.size()));
  else
    DeferChange(objects.data(), nullptr, nullptr, nullptr, nullptr, int(objects.size()));
}

void QAXCATALOGDocEditAndInitExt::DeferDeletion(QAXBaseUnknown* const* iPath, int iSize) {
  if (!RootHasModelEvents())
    return;
  for (int i = 0; i < iSize; ++i) {
    QAXBaseUnknown* object = iPath[i];
    if (!object)
      continue;
    QAXBaseUnknown_var target = DeletionTarget(object);
    QAXCatalogPendingEvents& pending = Pending();
    pending.lastSingle = {};
    pending.Of(target).lastDeletion = pending.Next();
  }
}

void QAXCATALOGDocEditAndInitExt::DeferChange(QAXBaseUnknown* const* iPath,
                                              const std::int64_t* iIds,
                                              QAXBaseUnknown* const* iFathers,
                                              QAXBaseUnknown* const* iStartUps,
                                              QAXBaseUnknown* const* iReferences, int iSize) {
  if (!RootKnownToHaveEvents() && !RootHasModelEvents())
    return;
  QAXCatalogPendingEvents& pending = _pending ? *_pending : Pending();
  // Only a change as a listener is handed it carries all that tells it is the same again.
  const bool single = iSize == 1 && iIds && iFathers && iStartUps && iReferences;
  if (const QAXCatalogPendingEvents::LastSingle& last = pending.lastSingle;
      single && last.entry && last.object == iPath[0] && last.id == iIds[0] &&
      last.father == iFathers[0] && last.startUp == iStartUps[0] && !iReferences[0]) {
    ResetKeywordCache(pending, last.holder);
    pending.Entries()[last.entry - 1].lastChange = pending.Next();
    return;
  }
  pending.lastSingle = {};
  bool lastIsChapter = false;
  // The path's previous object when a chapter: [chapter, its new description] is how a build
  // adds each row.
  QAXBaseUnknown* previous = nullptr;
  QAXICatalogChapter* previousChapter = nullptr;
  for (int i = 0; i < iSize; ++i) {
    QAXBaseUnknown* object = iPath[i];
    lastIsChapter = false;
    QAXBaseUnknown* before = std::exchange(previous, nullptr);
    QAXICatalogChapter* chapterBefore = std::exchange(previousChapter, nullptr);
    if (!object)
      continue;
    QAXBaseUnknown* startUp = iStartUps ? iStartUps[i] : nullptr;
    unsigned char startUpKind = 0;
    const bool startUpKnown = startUp && pending.KindOfStartUp(startUp, startUpKind);
    if (startUpKnown && OnlyRedrawn(startUpKind)) {
      pending.loggedStartUp = startUp;
      _listener.loggedStartUp = startUp;
      pending.Log(object);
      continue;
    }
    QAXCatalogPendingEvents::Entry& entry = pending.Of(object, iIds ? iIds[i] : 0);
    if (!(entry.kind & QAXCatalogPendingEvents::Known))
      Classify(pending, entry, object, startUp, startUpKnown ? &startUpKind : nullptr);
    if (entry.kind & QAXCatalogPendingEvents::Chapter) {
      previous = object;
      previousChapter = pending.ChapterOf(entry);
      ResetKeywordCache(pending, previousChapter);
    }
    if (entry.kind & QAXCatalogPendingEvents::Description) {
      QAXBaseUnknown* father = iFathers ? iFathers[i] : nullptr;
      if (QAXICatalogChapter* kept = pending.KeptHolder(entry, father)) {
        ResetKeywordCache(pending, kept);
        if (single && !(entry.kind & QAXCatalogPendingEvents::Chapter) && !iReferences[0]) {
          pending.lastSingle = {object,
                                iIds[0],
                                father,
                                startUp,
                                std::uint32_t(&entry - pending.Entries().data()) + 1,
                                kept};
          _listener.repeatFeature = object;
        }
      } else if (QAXICatalogChapter* holder =
                     pending.HolderOf(entry, iFathers != nullptr, father,
                                      father && father == before ? chapterBefore : nullptr,
                                      iReferences ? iReferences[i] : nullptr)) {
        ResetKeywordCache(pending, holder);
        holder->Release();
      }
    }
    entry.lastChange = pending.Next();
    lastIsChapter = (entry.kind & QAXCatalogPendingEvents::Chapter) != 0;
  }
  if (lastIsChapter)
    pending.lastChapter = iPath[iSize - 1];
}

void QAXCATALOGDocEditAndInitExt::SendPendingEvents() {
  std::unique_ptr<QAXCatalogPendingEvents> pending = std::move(_pending);
  QAXIModelEvents_var rootEvents(_rootContainer);
  if (!pending || !rootEvents)
    return;
  QAXNotificationDispatcher* root = rootEvents->GetDispatcher();
  using Entry = QAXCatalogPendingEvents::Entry;
  // The objects to tell of a modification, each once, in the order of their last changes.
  std::vector<QAXBaseUnknown_var> modified;
  std::unordered_map<QAXBaseUnknown*, std::size_t> modifiedAt;
  // The descriptions of a chapter come one after the other: its model events are asked once.
  QAXICatalogChapter_var lastOwner;
  QAXIModelEvents_var lastOwnerEvents;
  QAXExtIModelEvents* lastOwnerExtension = nullptr; // kept alive by lastOwnerEvents
  // The changes logged without an entry go out between the entries' events, at their times. An
  // object is redrawn at its last change only: its last time over the log and the entries,
  // gathered when a redraw is first heard.
  const std::size_t loggedCount = pending->LoggedCount();
  std::size_t nextLogged = 0;
  std::unordered_map<QAXBaseUnknown*, std::uint64_t> lastTimes;
  auto isLast = [&](QAXBaseUnknown* iObject, std::uint64_t iAt) {
    if (loggedCount == 0)
      return true;
    if (lastTimes.empty()) {
      auto keep = [&](QAXBaseUnknown* iImpl, std::uint64_t iTime) {
        std::uint64_t& last = lastTimes[iImpl];
        last = std::max(last, iTime);
      };
      for (const Entry& entry : pending->Entries())
        if (entry.lastChange)
          keep(entry.impl, entry.lastChange);
      // The changes given back were all earlier than any asked about from now on.
      for (std::size_t i = pending->FirstKeptLogged(); i < loggedCount; ++i)
        keep(ImplOf(pending->LoggedObject(i)), pending->LoggedTime(i));
    }
    return lastTimes[ImplOf(iObject)] == iAt;
  };
  auto sendLogged = [&](std::uint64_t iBefore) {
    // Unheard, the changes are only passed: nothing done here can make them heard.
    if (!QAXRedrawEventLog::IsHeard())
      while (nextLogged < loggedCount && pending->LoggedTime(nextLogged) < iBefore)
        ++nextLogged;
    for (std::uint64_t at = 0;
         nextLogged < loggedCount && (at = pending->LoggedTime(nextLogged)) < iBefore;
         ++nextLogged) {
      QAXBaseUnknown* object = pending->LoggedObject(nextLogged);
      if (QAXRedrawEventLog::IsHeard() && isLast(object, at) && !object->IsNull())
        Redraw(object);
    }
    if (pending->ReleaseLoggedBefore(nextLogged))
      GiveBackFreed();
  };
  pending->DropLookups();
  InTimeOrder(pending->Entries(), [&](Entry& iEntry, bool iDeletion) {
    sendLogged(iDeletion ? iEntry.lastDeletion : iEntry.lastChange);
    QAXBaseUnknown* object = iEntry.object;
    if (iDeletion) {
      SendDeletion(object, root);
      return;
    }
    // Its change is told once: what was kept to tell it goes after.
    struct DropHandles {
      QAXCatalogPendingEvents& pending;
      const Entry& entry;
      ~DropHandles() { pending.DropHandles(entry); }
    } dropHandles{*pending, iEntry};
    // Neither chapter nor description and without model events: only a redraw could be told
    // of it. Most of a build's objects are such (its values), and are not looked at then.
    if (OnlyRedrawn(iEntry.kind) &&
        (!QAXRedrawEventLog::IsHeard() || !isLast(object, iEntry.lastChange)))
      return;
    // A feature removed later in the batch had its deletion told instead.
    if (object->IsNull())
      return;
    QAXICatalogChapter_var owner;
    if (iEntry.kind & QAXCatalogPendingEvents::Description)
      // The descriptions of a chapter come one after the other: the chapter of the one before
      // is likely this one's father.
      if (QAXICatalogChapter* holder = pending->HolderOf(iEntry, false, nullptr, lastOwner)) {
        owner = holder;
        holder->Release();
      }
    if (!!owner &&
        static_cast<QAXICatalogChapter*>(owner) != static_cast<QAXICatalogChapter*>(lastOwner)) {
      lastOwner = owner;
      lastOwnerEvents = QAXIModelEvents_var(static_cast<QAXICatalogChapter*>(owner));
      lastOwnerExtension = CatalogExtensionOf(lastOwnerEvents);
    }
    QAXBaseUnknown_var target =
        ReactToChange(object, owner, !(iEntry.kind & QAXCatalogPendingEvents::NoEvents),
                      !!owner ? &lastOwnerEvents : nullptr, !!owner ? lastOwnerExtension : nullptr,
                      !!owner && (iEntry.kind & QAXCatalogPendingEvents::CatalogEvents) &&
                          pending->HolderIsFather(iEntry));
    if (!target)
      return;
    auto [at, made] = modifiedAt.try_emplace(target->GetImpl(), modified.size());
    if (!made)
      modified[at->second] = NULL_var;
    at->second = modified.size();
    modified.push_back(target);
  });
  sendLogged(UINT64_MAX);
  for (const QAXBaseUnknown_var& object : modified)
    if (!!object)
      SendModify(object, root);
  QAXBaseUnknown* lastChapter = pending->lastChapter;
  if (lastChapter && !lastChapter->IsNull())
    MakeUIActive(lastChapter);
}
