// The contextual menu of a list or a viewer ("CtxMenu", style 0x20000): hidden until the driver
// right-clicks its father. Shown and hidden, it sends its visibility notification; when it is
// hidden its items (its children) are destroyed once the current action is over, so that every
// opening starts empty.
#pragma once

#include "QAXDialog.h"

class QAXDlgContextualMenu : public QAXDialog {
public:
  QAXDlgContextualMenu(QAXDialog* iFather, const QAXString& iName, long iStyle);

  // The menu shown (2) or hidden (4), then its visibility notification; hiding also hands its
  // items to delayed destruction. Nothing happens when the menu is already in that state.
  void Show();
  void Hide();

  QAXNotification* GetMenuVisibilityNotification();

  const char* IsA() const override { return "QAXDlgContextualMenu"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgContextualMenu() override;
};
