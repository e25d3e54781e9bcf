// An entry of a contextual menu, named by its identifier. The driver chooses it
// (ChooseMenuItem): its activate notification, with the client data each subscriber gave, then
// the menu hidden.
#pragma once

#include "QAXDialog.h"

class QAXDlgPushItem : public QAXDialog {
public:
  QAXDlgPushItem(QAXDialog* iMenu, const QAXString& iIdentifier, long iStyle);

  QAXNotification* GetMenuIActivateNotification();

  // item "<identifier>" title="..." [insensitive]
  std::string DescribeLine() const override;
  const char* IsA() const override { return "QAXDlgPushItem"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgPushItem() override;
};
