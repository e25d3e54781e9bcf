// The catalog document's entry into the model (late type "catalog"), reached through QAXInit.
// Init finds the catalog container (the compound container's member "catalogContainer", else the
// first document container of late type "catalogContainer"), makes the containers of a new
// document, rewrites the descriptions' link names in exploded mode, binds the two clipboard
// formats, opens "Literals.feat" in the catalog container and subscribes to the document's
// deletions and changes. The extension keeps the catalog container for the callbacks; its
// subscriptions go with it.
//
// Through QAXIDocumentEdit it opens the document's window: the catalog window "catalogWindow" on
// the catalog container and the editor, after making sure the catalog has a root chapter; the
// path it activates is the container and its root chapter.
#pragma once

#include <memory>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXEventSubscriber.h"
#include "QAXPathElement.h"
#include "QAXSpecChangeBatch.h"
#include "QAX_var.h"

class QAXCatalogPendingEvents;
class QAXDocument;
class QAXEventPublisher;
class QAXFrmEditor;
class QAXFrmWindow;
class QAXNotification;
class QAXSpecNotification;

class QAXCATALOGDocEditAndInitExt : public QAXEventSubscriber {
  QAXDeclareClass

      public : QAXCATALOGDocEditAndInitExt();

  // The catalog container queried for the interface by name, with one reference; null when the
  // document has no catalog container or the container does not answer the interface.
  virtual QAXBaseUnknown* GetRootContainer(const char* iInterfaceName);

  // Prepares the document; the argument is not read. A document that declares a catalog
  // container that could not be made is left as it is.
  void Init(bool iDestroyExistingData);

  // QAXIDocumentEdit. The opening and closing notices and the edit context are not used.
  void NotifyOpen() {}
  void NotifyClose() {}
  // The catalog window on the editor, handed to the current layout; null when the application's
  // document window is hidden, without document or editor, or when the catalog cannot be shown
  // (reported through the catalog's messages).
  QAXFrmWindow* CreateDefaultWindow(QAXFrmEditor* iEditor);
  void* GetEditContext() { return nullptr; }
  // A copy of the path the last window creation built.
  QAXPathElement GetActivePath() { return _ActivePath; }

  // The document's notifications of removed features, and of made or modified ones: keyword
  // caches of the chapters concerned dropped, tree nodes redrawn, model events sent (through the
  // catalog container's model events and the object's own). After a change whose last object is
  // a chapter, that chapter becomes the editor's UI-active object. Other notifications, and
  // every notification while the catalog container has no model events, are ignored. While a
  // batch of changes runs (QAXSpecChangeBatch) only the keyword caches are dropped at once; the
  // rest waits for the batch's end and is done once per object.
  void DeletionCallback(QAXEventPublisher* iPublisher, QAXNotification* iNotification,
                        void* iClientData, QAXCallbackId iId);
  void ChangeCallback(QAXEventPublisher* iPublisher, QAXNotification* iNotification,
                      void* iClientData, QAXCallbackId iId);

  // The class name, as for every extension object (not the subscriber's).
  const char* IsA() const override { return QAXBaseUnknown::IsA(); }

protected:
  ~QAXCATALOGDocEditAndInitExt() override;

private:
  QAXDocument* Document();
  void RewriteLinkNamesForExplodedMode(QAXBaseUnknown* iContainer);
  void OpenLiteralsAndSubscribe();
  void MakeUIActive(QAXBaseUnknown* iChapter);
  bool RootHasModelEvents();
  // RootHasModelEvents answered true for the root container as it is.
  bool RootKnownToHaveEvents() {
    return _rootChecked && _rootHasEvents &&
           _checkedRoot == static_cast<QAXBaseUnknown*>(_rootContainer);
  }
  QAXCatalogPendingEvents& Pending();
  // The changes of a path, with the features' identifiers in the document, their fathers,
  // start-ups and references (of those without father) when known (else null).
  void DeferDeletion(QAXBaseUnknown* const* iPath, int iSize);
  void DeferChange(QAXBaseUnknown* const* iPath, const std::int64_t* iIds,
                   QAXBaseUnknown* const* iFathers, QAXBaseUnknown* const* iStartUps,
                   QAXBaseUnknown* const* iReferences, int iSize);
  void DeferNotified(const QAXSpecNotification& iChange, bool iDeletion);
  void SendPendingEvents();

  // The document's changes in a batch, taken as calls instead of notifications: what the
  // callbacks do with them then.
  struct BatchListener : QAXSpecChangeBatch::Listener {
    QAXCATALOGDocEditAndInitExt* owner = nullptr;
    void TakeChange(const QAXSpecChangeBatch::Change& iChange) override;
    bool TakeChangeOf(QAXBaseUnknown* iFeature) override;
    bool TakeChangeAgain(QAXBaseUnknown* iFeature, std::int64_t iId, QAXBaseUnknown* iFather,
                         QAXBaseUnknown* iStartUp) override;
  };
  BatchListener _listener;

  QAXPathElement _ActivePath;
  QAXBaseUnknown_var _rootContainer;
  // The events waiting for the end of a batch; whether the root container checked last has
  // model events.
  std::unique_ptr<QAXCatalogPendingEvents> _pending;
  bool _rootChecked = false;
  QAXBaseUnknown* _checkedRoot = nullptr;
  bool _rootHasEvents = false;
};
