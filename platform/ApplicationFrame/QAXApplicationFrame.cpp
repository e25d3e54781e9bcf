/*
 * Runs the process's single frame from Start to Stop and ties editors to the documents they edit.
 * AdoptEditor takes over an editor's creation reference; OpenForEditing records the document's
 * edit interface beside its editor, then makes the window and the editor current. When an editor
 * closes, ReleaseEditor uses that record to notify the document before dropping the editor. Stop
 * closes the editors first, while the layout and the dialogs still exist.
 */
#include "QAXApplicationFrame.h"

#include <algorithm>

#include "QAXCmdWorkshop.h"
#include "QAXCommandHeader.h"
#include "QAXDialog.h"
#include "QAXDiaNoEngine.h"
#include "QAXDocument.h"
#include "QAXExternalObject.h"
#include "QAXDlgDelivery.h"
#include "QAXNotification.h"
#include "QAXFrmEditor.h"
#include "QAXFrmLayout.h"
#include "QAXFrmWindow.h"
#include "QAXHostCommandLog.h"
#include "QAXIDocumentEdit.h"
#include "QAXIEditor.h"
#include "QAXReorderChildrenGraphCmd.h"
#include "QAXUIActivation.h"
#include "QAXWorkshopManager.h"

namespace {

QAXApplicationFrame* gFrame = nullptr;

} // namespace

QAXApplicationFrame::QAXApplicationFrame(int iWithMainWindow)
    : _withMainWindow(iWithMainWindow ? 1 : 0), _layout(std::make_unique<QAXFrmLayout>()) {
  if (_withMainWindow)
    _mainWindow = new QAXDialog(nullptr, "MainWindow", 0);
  _documentWindow = new QAXDialog(nullptr, "DocumentWindow", 0);
}

// Editors and edits go before the dialogs; the layout, a member, is destroyed after this body.
QAXApplicationFrame::~QAXApplicationFrame() {
  for (QAXFrmEditor* editor : _editors)
    editor->Release();
  // Its dialogs waiting for delayed destruction go with it.
  for (auto& edit : _edits)
    edit.second->Release();
  if (_mainWindow)
    _mainWindow->Release();
  _documentWindow->Release();
}

QAXApplicationFrame* QAXApplicationFrame::GetFrame() {
  return gFrame;
}

HRESULT QAXApplicationFrame::Start(int iWithMainWindow) {
  if (gFrame)
    return S_FALSE;
  gFrame = new QAXApplicationFrame(iWithMainWindow);
  QAXCommandHeader::MakeStandardHeaders();
  QAXHostCommandLog::Clear();
  QAXRegisterExternalClass(QAXReorderChildrenGraphCmd::ClassName,
                           QAXReorderChildrenGraphCmd::LibraryName,
                           &QAXReorderChildrenGraphCmd::Make, nullptr);
  // The user cannot act while the current editor's transactions are locked; each action ends
  // with the command-end event.
  QAXDlgDelivery::SetUserActionHooks(
      [] {
        // With no current editor, or an editor without an engine, there is no lock to respect and
        // the action may go ahead.
        QAXFrmEditor* editor = QAXFrmEditor::GetCurrentEditor();
        QAXDiaNoEngine* lock = editor ? editor->GetNoEngine() : nullptr;
        return !lock || !lock->IsLocked();
      },
      [] {
        QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout();
        if (!layout)
          return;
        QAXNotification* notification = new QAXNotification;
        layout->GetCallbackManager()->Publish(QAXFRM_CURRENT_COMMAND_END, notification);
        // Gives up the creation reference once Publish has returned.
        notification->Release();
      });
  return S_OK;
}

void QAXApplicationFrame::Stop() {
  if (!gFrame)
    return;
  // Shutting an editor takes it out of the list.
  while (!gFrame->_editors.empty())
    gFrame->_editors.front()->Shut();
  gFrame->_layout->CloseAllWindows();
  QAXWorkshopManager::Reset();
  QAXCmdWorkshop::ReleaseGlobal();
  QAXCommandHeader::ReleaseStandardHeaders();
  QAXUIActivation::Reset();
  QAXDlgDelivery::SetUserActionHooks(nullptr, nullptr);
  delete gFrame;
  gFrame = nullptr;
}

void QAXApplicationFrame::AdoptEditor(QAXFrmEditor* iEditor) {
  // No AddRef here: the reference is taken over, so a second entry for the same editor would
  // release it twice.
  if (iEditor && std::find(_editors.begin(), _editors.end(), iEditor) == _editors.end())
    _editors.push_back(iEditor);
}

void QAXApplicationFrame::ReleaseEditor(QAXFrmEditor* iEditor) {
  auto found = std::find(_editors.begin(), _editors.end(), iEditor);
  if (found == _editors.end())
    return;
  // Leaving the list before the notifications makes a nested call for the same editor return at
  // the check above.
  _editors.erase(found);
  // The document's edition hears of the closing before the editor goes.
  for (auto edit = _edits.begin(); edit != _edits.end();) {
    if (edit->first != iEditor) {
      ++edit;
      continue;
    }
    QAXIDocumentEdit* documentEdit = edit->second;
    edit = _edits.erase(edit);
    documentEdit->NotifyClose();
    documentEdit->Release();
  }
  iEditor->Release();
}

QAXFrmWindow* QAXApplicationFrame::OpenForEditing(QAXDocument* iDocument) {
  QAXIEditor_var editorSide(static_cast<QAXBaseUnknown*>(iDocument));
  QAXIDocumentEdit_var edit(static_cast<QAXBaseUnknown*>(iDocument));
  // Both interfaces are required before anything is notified or recorded.
  if (!editorSide || !edit)
    return nullptr;
  QAXFrmEditor* editor = editorSide->GetEditor();
  if (!editor)
    return nullptr;
  edit->NotifyOpen();
  bool known = false;
  for (auto& kept : _edits)
    known = known || kept.first == editor;
  // Opening a document twice on one editor sends NotifyOpen twice but keeps one entry, hence one
  // NotifyClose.
  if (!known) {
    QAXIDocumentEdit* documentEdit = edit;
    documentEdit->AddRef();
    _edits.emplace_back(editor, documentEdit);
  }
  QAXFrmWindow* window = edit->CreateDefaultWindow(editor);
  // The entry in _edits stays even without a window, so the document still hears of the editor's
  // closing.
  if (!window)
    return nullptr;
  _layout->AddWindow(window);
  _layout->SetCurrentWindow(window);
  editor->Activate();
  QAXPathElement path = edit->GetActivePath();
  editor->SetUIActiveObject(&path);
  return window;
}
