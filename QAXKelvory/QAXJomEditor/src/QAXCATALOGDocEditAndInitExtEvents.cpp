// The two document-event callbacks of the catalog document's initialisation extension.
#include "QAXCATALOGDocEditAndInitExt.h"

#include "QAXCatalogChapterExt.h"
#include "QAXCreate.h"
#include "QAXDelete.h"
#include "QAXDocument.h"
#include "QAXFrmEditor.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXIEditor.h"
#include "QAXIModelEvents.h"
#include "QAXIRedrawEvent.h"
#include "QAXISpecObject.h"
#include "QAXModify.h"
#include "QAXNotificationDispatcher.h"
#include "QAXPathElement.h"
#include "QAXSpecNotification.h"

namespace {

// The chapter holding a description, with one reference; null for anything else.
QAXICatalogChapter* ChapterOfDescription(QAXBaseUnknown* iObject) {
  QAXICatalogDescription_var description(iObject);
  QAXICatalogChapter* chapter = nullptr;
  if (!description || FAILED(description->GetChapter(chapter)))
    return nullptr;
  return chapter;
}

void ResetKeywordCache(QAXICatalogChapter* iChapter) {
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

void Redraw(QAXBaseUnknown* iObject) {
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

} // namespace

void QAXCATALOGDocEditAndInitExt::DeletionCallback(QAXEventPublisher*,
                                                   QAXNotification* iNotification, void*,
                                                   QAXCallbackId) {
  auto* change = dynamic_cast<QAXSpecNotification*>(iNotification);
  QAXIModelEvents_var rootEvents(_rootContainer);
  if (!change || !rootEvents)
    return;
  QAXNotificationDispatcher* root = rootEvents->GetDispatcher();
  const QAXListValQAXBaseUnknown_var path = change->GivePath();
  for (int i = 1; i <= path.Size(); ++i) {
    QAXBaseUnknown_var object(path[i]);
    if (!object)
      continue;
    // A description's deletion is its chapter's change.
    if (QAXICatalogChapter* chapter = ChapterOfDescription(object)) {
      ResetKeywordCache(chapter);
      object = chapter;
      chapter->Release();
    } else {
      ResetKeywordCacheOfFather(object);
    }
    Redraw(object);
    QAXIModelEvents_var own(object);
    Send(new QAXDelete(object), root, own);
  }
}

void QAXCATALOGDocEditAndInitExt::ChangeCallback(QAXEventPublisher*, QAXNotification* iNotification,
                                                 void*, QAXCallbackId) {
  auto* change = dynamic_cast<QAXSpecNotification*>(iNotification);
  QAXIModelEvents_var rootEvents(_rootContainer);
  if (!change || !rootEvents)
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
    Redraw(object);

    QAXIModelEvents_var own(object);
    QAXIModelEvents_var ownerEvents(owner);
    QAXBaseUnknown* impl = object->GetImpl();
    QAXBaseUnknown* ownerImpl = !!owner ? owner->GetImpl() : nullptr;
    if (!!own && !!ownerEvents && impl && ownerImpl) {
      // The chapter hears its new description's events from now on.
      ownerEvents->ConnectTo(impl);
      QAXCreate* created = new QAXCreate(object, owner);
      own->Dispatch(*created);
      created->Release();
    }
    if (!!ownerEvents)
      Send(new QAXModify(owner, IID_QAXBaseUnknown), root, ownerEvents);
    else if (!!own)
      Send(new QAXModify(object, IID_QAXBaseUnknown), root, own);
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
