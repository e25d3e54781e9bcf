/*
 * Keeps a bare pointer to a document's one editor and drops it when that editor closes. GetEditor
 * creates the editor and subscribes to EDITOR_CLOSE_ENDED on the layout's callback manager with
 * the editor as client data; OnEditorClosed matches the sender against it, and ForgetEditor ends
 * subscription and pointer together. The destructor takes the same path if an editor is still
 * remembered.
 */
#include "QAXCATALOGDocEditorExt.h"

#include "QAXApplicationFrame.h"
#include "QAXCCPDropSource.h"
#include "QAXCCPDropTarget.h"
#include "QAXDocument.h"
#include "QAXFrmLayout.h"
#include "QAXFrmObjectEditor.h"
#include "QAXNotification.h"
#include "TIE_QAXIEditor.h"

QAXKelvoryClass(QAXCATALOGDocEditorExt, 2, QAXBaseUnknown, "catalog");
QAXImplementTIE(QAXIEditor, QAXCATALOGDocEditorExt, 7);

QAXCATALOGDocEditorExt::~QAXCATALOGDocEditorExt() {
  if (_Editor)
    ForgetEditor();
}

int QAXCATALOGDocEditorExt::IsAKindOf(const char* iName) const {
  return QAXBaseUnknown::IsAKindOf(iName) || QAXEventSubscriber::IsAKindOf(iName);
}

QAXFrmEditor* QAXCATALOGDocEditorExt::GetEditor() {
  if (_Editor)
    return _Editor;
  QAXDocument* document = dynamic_cast<QAXDocument*>(GetImpl());
  QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout();
  if (!document || !layout)
    return nullptr;
  // The frame takes the creation reference.
  _Editor = new QAXFrmObjectEditor(document);
  _Editor->SetDropSource(new QAXCCPDropSource(_Editor));
  _Editor->SetDropTarget(new QAXCCPDropTarget(_Editor));
  _Editor->SetDefaultCommand("SelectHeader");
  AddCallback(layout->GetCallbackManager(), EDITOR_CLOSE_ENDED,
              static_cast<QAXSubscriberMethod>(&QAXCATALOGDocEditorExt::OnEditorClosed), _Editor);
  return _Editor;
}

void QAXCATALOGDocEditorExt::OnEditorClosed(QAXEventPublisher*, QAXNotification* iNotification,
                                            void* iClientData, QAXCallbackId) {
  QAXBaseUnknown* sender = iNotification ? iNotification->GetObject() : nullptr;
  // Compared before the Release below, because sender is not to be used once its reference is
  // given back.
  const bool ours = sender && sender == iClientData;
  if (sender)
    sender->Release();
  if (ours)
    ForgetEditor();
}

void QAXCATALOGDocEditorExt::ForgetEditor() {
  // Without a layout there is no callback manager to unsubscribe from, but the pointer is still
  // cleared.
  if (QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout())
    RemoveCallback(layout->GetCallbackManager(), EDITOR_CLOSE_ENDED);
  _Editor = nullptr;
}
