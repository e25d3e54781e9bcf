// The publishing-path dialog: shows the publishing text of a catalog object in an editor the user
// turns into an alias; OK appends the pair (publishing text, alias) under the next number of the
// setting repository "SettingsPublishCatalogPath" ("NumberOfCatalogPath", then
// "PublishingCatalogPath<N>" and "PublishingCatalogAlias<N>"). The dialog is a child of the main
// window and destroys itself when it is closed, whatever the button.
#pragma once

#include "QAXFrmDialog.h"

class QAXDlgEditor;
class QAXDlgFrame;
class QAXDlgLabel;

class QAXJomPanelPublishingPath : public QAXFrmDialog {
public:
  // Built at once, hidden; the creator shows it.
  explicit QAXJomPanelPublishingPath(const QAXUnicodeString& iPublishingText);

  const QAXUnicodeString& GetPublishingText() const { return _publishingText; }

protected:
  ~QAXJomPanelPublishingPath() override;

private:
  void Build();
  void OnOK(QAXCommand* iSender, QAXNotification* iNotification, void* iClientData);
  void OnClose(QAXCommand* iSender, QAXNotification* iNotification, void* iClientData);

  QAXDlgFrame* _mainFrame = nullptr;
  QAXDlgLabel* _label = nullptr;
  QAXDlgEditor* _aliasEditor = nullptr;
  QAXUnicodeString _publishingText;
};
