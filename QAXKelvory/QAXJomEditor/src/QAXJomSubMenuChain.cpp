/*
 * Keeps a singly linked list of menu items with a pointer to its tail, so that appending needs no
 * walk. AddStarter and AddSeparator create an item and pass it to Append, and Release gives them
 * all up.
 */
#include "QAXJomSubMenuChain.h"

#include "QAXCmdSeparator.h"
#include "QAXCmdStarter.h"

namespace {

const int SubMenuPersistence = 2;

} // namespace

void QAXJomSubMenuChain::Release() {
  QAXCmdAccess* item = _first;
  // The chain is already empty while the items go, and can be filled again afterwards.
  _first = _last = nullptr;
  while (item) {
    // The successor must be taken before the release, which may destroy the item.
    QAXCmdAccess* next = item->TakeNext();
    item->Release();
    item = next;
  }
}

void QAXJomSubMenuChain::Append(QAXCmdAccess* iItem) {
  iItem->SetPersistence(SubMenuPersistence);
  if (_last)
    _last->SetNext(iItem);
  else
    _first = iItem;
  _last = iItem;
}

QAXCmdStarter* QAXJomSubMenuChain::AddStarter(const QAXString& iHeaderId) {
  // A sub-menu's starter is named after the header it starts.
  auto* starter = new QAXCmdStarter(iHeaderId);
  starter->SetCommand(iHeaderId, 0);
  Append(starter);
  return starter;
}

void QAXJomSubMenuChain::AddSeparator(const QAXString& iName) {
  Append(new QAXCmdSeparator(iName));
}
