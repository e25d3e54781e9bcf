/*
 * Builds a small dialog around one text and, on OK, stores that text with the edited alias in a
 * setting repository. Construction creates the widgets and ties the dialog's notifications to two
 * handlers. The text given at construction is kept unchanged beside the editor, so OK can write
 * both the original and what the user typed. Both handlers end by requesting the dialog's own
 * destruction, so a creator must not delete it.
 */
#include "QAXJomPanelPublishingPath.h"

#include <climits>
#include <string>

#include "QAXApplicationFrame.h"
#include "QAXDlgEditor.h"
#include "QAXDlgFrame.h"
#include "QAXDlgLabel.h"
#include "QAXMsgCatalog.h"
#include "QAXSettingRepository.h"

namespace {

const char* const kCatalog = "QAXJomPanelPublishingPath";
const char* const kRepository = "SettingsPublishCatalogPath";
constexpr long kDialogStyle = 0x1001c00;
constexpr int kOnTabulation = 1;
constexpr int kToTabulation = 4;

QAXDialog* MainWindow() {
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

// Numbered("PublishingCatalogPath", 3) gives "PublishingCatalogPath3".
std::string Numbered(const char* iKey, int iNumber) {
  return iKey + std::to_string(iNumber);
}

} // namespace

QAXJomPanelPublishingPath::QAXJomPanelPublishingPath(const QAXUnicodeString& iPublishingText)
    : QAXFrmDialog(MainWindow(), "PanelPublishingPath", kDialogStyle),
      _publishingText(iPublishingText) {
  // The member text is already initialised here, which Build needs to fill the editor.
  Build();
}

QAXJomPanelPublishingPath::~QAXJomPanelPublishingPath() = default;

void QAXJomPanelPublishingPath::Build() {
  QAXMsgCatalog::LoadMsgCatalog(kCatalog);
  _mainFrame = new QAXDlgFrame(this, "MainFrame", 0x80000);
  _label = new QAXDlgLabel(_mainFrame, "labelalias", 0);
  _label->SetTitle(
      QAXMsgCatalog::BuildMessage(kCatalog, "QAXJomPanelPublishingPath.Alias", nullptr, 0));
  _aliasEditor = new QAXDlgEditor(_mainFrame, "AliasEditor", 0);
  _aliasEditor->SetVisibleTextWidth(50);
  _aliasEditor->SetVisibleTextHeight(50);
  _aliasEditor->SetText(_publishingText);
  for (int line = 0; line < 2; ++line) {
    const int kind = line == 0 ? kOnTabulation : kToTabulation;
    _mainFrame->SetAttachment(_label, kind, line, 1);
    _mainFrame->SetAttachment(_aliasEditor, kind, line, 1);
  }
  SetTitle(QAXMsgCatalog::BuildMessage(kCatalog, "QAXJomPanelPublishingPath.Title", nullptr, 0));
  // Cancel and closing the window share a handler that writes nothing; OK alone reaches the
  // repository.
  AddAnalyseNotificationCB(this, GetDiaOKNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomPanelPublishingPath::OnOK));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomPanelPublishingPath::OnClose));
  AddAnalyseNotificationCB(this, GetWindCloseNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomPanelPublishingPath::OnClose));
}

// An unreadable counter counts as 0, so the first pair gets number 1; a stored 4 leads to number
// 5. The counter is written before the pair, and when that write fails neither the pair nor the
// save follows.
void QAXJomPanelPublishingPath::OnOK(QAXCommand*, QAXNotification*, void*) {
  const QAXUnicodeString alias = _aliasEditor->GetText();
  if (QAXSettingRepository* repository = QAXSettingRepository::GetRepository(kRepository, 1)) {
    int count = 0;
    if (!repository->ReadSetting("NumberOfCatalogPath", &count, 1))
      count = 0;
    // The user's own counter: at its limit nothing more is appended, and no pair is overwritten.
    const int next = count < INT_MAX ? count + 1 : count;
    if (next != count && repository->WriteSetting("NumberOfCatalogPath", &next, 1)) {
      // The temporary string behind c_str() lives until the call returns, which is long enough for
      // the write.
      repository->WriteSetting(Numbered("PublishingCatalogPath", next).c_str(), &_publishingText,
                               1);
      repository->WriteSetting(Numbered("PublishingCatalogAlias", next).c_str(), &alias, 1);
      repository->SaveRepository();
    }
    repository->Release();
  }
  // The dialog is still inside its own callback, so its destruction is requested for later instead
  // of done here.
  RequestDelayedDestruction();
}

void QAXJomPanelPublishingPath::OnClose(QAXCommand*, QAXNotification*, void*) {
  RequestDelayedDestruction();
}
