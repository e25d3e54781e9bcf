/*
 * Turns an object's chain of command elements into menu items and starts the command that is
 * chosen. Fill and OnItem share _headers: Fill adds one entry for each item and gives a starter's
 * item the index of its entry as client data, which OnItem turns back into an identifier.
 */
#include "QAXContextualSubMenuView.h"

#include <cstdint>
#include <cstring>

#include "QAXCmdSeparator.h"
#include "QAXCmdStarter.h"
#include "QAXCommandHeader.h"
#include "QAXDlgPushItem.h"
#include "QAXDlgSeparatorItem.h"
#include "QAXIContextualSubMenu.h"

QAXContextualSubMenuView::QAXContextualSubMenuView(QAXDialog* iFather, const QAXString& iName)
    : QAXDlgContextualMenu(iFather, iName, 0x20000) {}

QAXContextualSubMenuView::~QAXContextualSubMenuView() = default;

int QAXContextualSubMenuView::Fill(QAXBaseUnknown* iObject) {
  // The items and their entries are dropped together, before the early return, so an object
  // without a sub-menu leaves nothing from the previous one.
  Hide();
  _headers.clear();
  void* found = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(IID_QAXIContextualSubMenu, &found)) || !found)
    return 0;
  auto* subMenu = static_cast<QAXIContextualSubMenu*>(found);
  // The object keeps the chain: read it before anything can ask for it again.
  for (QAXCmdAccess* element = subMenu->GetContextualSubMenu(); element;
       element = element->GetNext()) {
    if (auto* starter = dynamic_cast<QAXCmdStarter*>(element)) {
      auto* item = new QAXDlgPushItem(this, starter->GetName(), 0);
      QAXCommandHeader* header = starter->GetHeader(1);
      item->SetTitle(header ? header->GetTitle() : QAXUnicodeString());
      item->SetSensitivity(header && header->IsAvailable() ? QAXDlgSensitive : QAXDlgInsensitive);
      // The index is taken before the entry is added below. Separators count too: a starter, a
      // separator and a starter give the starters 0 and 2.
      AddAnalyseNotificationCB(
          item, item->GetMenuIActivateNotification(),
          static_cast<QAXCommandMethod>(&QAXContextualSubMenuView::OnItem),
          reinterpret_cast<void*>(static_cast<std::uintptr_t>(_headers.size())));
      _headers.push_back(header ? header->GetID() : starter->GetCommand());
    } else if (dynamic_cast<QAXCmdSeparator*>(element)) {
      new QAXDlgSeparatorItem(this, element->GetName());
      // This placeholder keeps later indexes in step with the items.
      _headers.push_back("");
    }
  }
  // The chain belongs to the object, so the interface is held until the walk is over.
  subMenu->Release();
  return (int)_headers.size();
}

void QAXContextualSubMenuView::OnItem(QAXCommand*, QAXNotification*, void* iClientData) {
  const auto index = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(iClientData));
  if (index >= _headers.size() || _headers[index] == "")
    return;
  QAXCommandHeader* header = QAXCommandHeader::GetHeaderFromList(_headers[index], 1);
  if (header && header->IsAvailable())
    header->StartCommand();
}

int QAXContextualSubMenuView::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXContextualSubMenuView") == 0)
    return 1;
  return QAXDlgContextualMenu::IsAKindOf(iName);
}
