/*
 * Makes a command header that can follow the chapter being edited. A non-zero context mode
 * subscribes it to the layout's UI-active object event; each event, and the subscription itself,
 * runs UpdateAvailability, which finds the active chapter and compares its kind with the mode.
 * Clones subscribe for themselves, and the destructor removes the subscription while a callback
 * manager still exists.
 */
#include "QAXCATALOGCmdHeader.h"

#include <cstring>

#include "QAXFrmEditor.h"
#include "QAXFrmLayout.h"
#include "QAXICatalogChapter.h"
#include "QAXPathElement.h"

QAXKelvoryClassWithoutCreation(QAXCATALOGCmdHeader, 1, QAXCommandHeader, "QAXNull");

namespace {

QAXEventPublisher* CallbackManager() {
  QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCallbackManager() : nullptr;
}

// The chapter of the editor's UI-active path, with one reference; null when the path holds none.
QAXICatalogChapter* UIActiveChapter(QAXFrmEditor* iEditor) {
  if (!iEditor)
    return nullptr;
  QAXPathElement* path = iEditor->GetUIActiveObject();
  if (!path)
    return nullptr;
  QAXPathElement* sub = path->GetSubPath(QAXICatalogChapter::ClassName());
  path->Release();
  if (!sub)
    return nullptr;
  // The leaf is reached through the sub-path and not released here, so the sub-path is let go only
  // after QueryInterface has added the caller's reference to the chapter.
  sub->InitToLeafElement();
  QAXBaseUnknown* leaf = sub->NextFatherElement();
  void* chapter = nullptr;
  if (!leaf || FAILED(leaf->QueryInterface(IID_QAXICatalogChapter, &chapter)))
    chapter = nullptr;
  sub->Release();
  return static_cast<QAXICatalogChapter*>(chapter);
}

} // namespace

QAXCATALOGCmdHeader::QAXCATALOGCmdHeader(const QAXString& iId, const QAXString& iLibrary,
                                         const QAXString& iClass, void* iArgument, int iContextMode,
                                         int iState)
    : QAXCommandHeader(iId, iLibrary, iClass, iArgument, iState), _contextMode(iContextMode) {
  if (_contextMode != 0)
    SubscribeToUIActiveObject();
  SetAvailability(8, iState);
  SetAvailability(16, iState);
}

QAXCATALOGCmdHeader::QAXCATALOGCmdHeader(const QAXString& iId) : QAXCommandHeader(iId, 0) {
  SetAvailability(8, 0);
  SetAvailability(16, 0);
}

QAXCATALOGCmdHeader::QAXCATALOGCmdHeader(const QAXCATALOGCmdHeader& iOther)
    : QAXCommandHeader(iOther) {}

QAXCATALOGCmdHeader::~QAXCATALOGCmdHeader() {
  if (_subscription && CallbackManager())
    RemoveCallback(_subscription);
}

QAXCommandHeader* QAXCATALOGCmdHeader::Clone() {
  auto* clone = new QAXCATALOGCmdHeader(*this);
  // The copy constructor copies only the base part, so the mode is set here and the clone gets a
  // subscription of its own.
  clone->_contextMode = IsAKindOf("QAXCATALOGCmdHeader") ? _contextMode : 0;
  if (clone->_contextMode != 0)
    clone->SubscribeToUIActiveObject();
  const int available = IsAvailable();
  clone->SetAvailability(8, available);
  clone->SetAvailability(16, available);
  return clone;
}

QAXString QAXCATALOGCmdHeader::GetResourceFile(int iLevel) {
  static const QAXString file("QAXCATALOGCmdHeader");
  // Level 0 is this class's file; higher levels go to the base one lower, so level 1 here is level
  // 0 there.
  if (iLevel <= 0)
    return file;
  return QAXCommandHeader::GetResourceFile(iLevel - 1);
}

int QAXCATALOGCmdHeader::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXCATALOGCmdHeader") == 0)
    return 1;
  return QAXCommandHeader::IsAKindOf(iName);
}

void QAXCATALOGCmdHeader::UIActiveObjectChangedCB(QAXEventPublisher*, QAXNotification*, void*,
                                                  QAXCallbackId) {
  UpdateAvailability();
}

void QAXCATALOGCmdHeader::SubscribeToUIActiveObject() {
  QAXEventPublisher* manager = CallbackManager();
  // An earlier subscription is removed first, so that one event does not call this header twice.
  if (_subscription && manager)
    RemoveCallback(_subscription);
  _subscription = 0;
  if (manager)
    _subscription = AddCallback(
        manager, QAXFrmEditor::UIACTIVEOBJECT_CHANGED,
        static_cast<QAXSubscriberMethod>(&QAXCATALOGCmdHeader::UIActiveObjectChangedCB));
  // Sets the state at once, without waiting for the first change event.
  UpdateAvailability();
}

void QAXCATALOGCmdHeader::UpdateAvailability() {
  if (_contextMode == 0)
    return;
  QAXFrmEditor* editor = GetEditor() ? GetEditor() : QAXFrmEditor::GetCurrentEditor();
  QAXICatalogChapter* chapter = UIActiveChapter(editor);
  // Without an active chapter even mode 3 is unavailable.
  if (!chapter) {
    BecomeUnavailable();
    return;
  }
  const bool end = chapter->IsEndChapter() != 0;
  chapter->Release();
  // Mode 2 or 3 accepts an end chapter, mode 1 or 3 any other; an unlisted mode such as 4 is
  // unavailable on both.
  if (end ? _contextMode == 2 || _contextMode == 3 : _contextMode == 1 || _contextMode == 3)
    BecomeAvailable();
  else
    BecomeUnavailable();
}
