#include "QAXApplicationFrame.h"

#include <algorithm>

#include "QAXCmdWorkshop.h"
#include "QAXCommandHeader.h"
#include "QAXDialog.h"
#include "QAXDiaNoEngine.h"
#include "QAXDlgDelivery.h"
#include "QAXNotification.h"
#include "QAXFrmEditor.h"
#include "QAXFrmLayout.h"
#include "QAXHostCommandLog.h"
#include "QAXUIActivation.h"
#include "QAXWorkshopManager.h"

namespace {

QAXApplicationFrame* gFrame = nullptr;

} // namespace

QAXApplicationFrame::QAXApplicationFrame(int iWithMainWindow)
    : _withMainWindow(iWithMainWindow ? 1 : 0), _layout(std::make_unique<QAXFrmLayout>()) {
  if (_withMainWindow)
    _mainWindow = new QAXDialog(nullptr, "MainWindow", 0);
}

QAXApplicationFrame::~QAXApplicationFrame() {
  for (QAXFrmEditor* editor : _editors)
    editor->Release();
  // Its dialogs waiting for delayed destruction go with it.
  if (_mainWindow)
    _mainWindow->Release();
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
  // The user cannot act while the current editor's transactions are locked; each action ends
  // with the command-end event.
  QAXDlgDelivery::SetUserActionHooks(
      [] {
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
  if (iEditor && std::find(_editors.begin(), _editors.end(), iEditor) == _editors.end())
    _editors.push_back(iEditor);
}

void QAXApplicationFrame::ReleaseEditor(QAXFrmEditor* iEditor) {
  auto found = std::find(_editors.begin(), _editors.end(), iEditor);
  if (found == _editors.end())
    return;
  _editors.erase(found);
  iEditor->Release();
}
