/*
 * Owns one menu reference: SetMenu adopts the caller's and releases a different earlier menu.
 */
#include "QAXCmdWorkbench.h"

#include "QAXCmdContainer.h"

QAXCmdWorkbench::~QAXCmdWorkbench() {
  if (_menu)
    _menu->Release();
}

void QAXCmdWorkbench::SetMenu(QAXCmdContainer* iMenu) {
  if (iMenu == _menu)
    return;
  if (_menu)
    _menu->Release();
  _menu = iMenu;
}
