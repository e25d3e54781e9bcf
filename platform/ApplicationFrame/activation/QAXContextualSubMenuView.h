// The contextual menu that a tree shows for an object: the items of the object's
// QAXIContextualSubMenu chain. A starter gives an item of the starter's name, titled with its
// command header's title and insensitive while that header is unavailable or unknown; a
// separator gives a separator item; other elements are left out. Choosing an item starts the
// header of that identifier found at that moment, when it is available.
#pragma once

#include <vector>

#include "QAXDlgContextualMenu.h"

class QAXBaseUnknown;

class QAXContextualSubMenuView : public QAXDlgContextualMenu {
public:
  QAXContextualSubMenuView(QAXDialog* iFather, const QAXString& iName);

  // Hides the menu (its items go), then makes the items of iObject's chain; the menu stays
  // hidden. Answers the number of items made: 0 when the object has no sub-menu or no items.
  int Fill(QAXBaseUnknown* iObject);

  // The header identifiers of the items made by the last Fill, in menu order ("" for a
  // separator).
  const std::vector<QAXString>& GetItemHeaders() const { return _headers; }

  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXContextualSubMenuView() override;

private:
  void OnItem(QAXCommand* iSender, QAXNotification* iNotification, void* iClientData);

  std::vector<QAXString> _headers;
};
