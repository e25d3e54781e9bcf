/*
 * Supplies a sub-menu extension whose null chain gives QAXContextualSubMenuView::Fill no items to
 * make, until a derived class overrides it.
 */
#include "QAXExtIContextualSubMenu.h"

QAXImplementClass(QAXExtIContextualSubMenu, QAXMetaClass::DataExtension, QAXBaseUnknown, nullptr,
                  "ApplicationFrame");

QAXExtIContextualSubMenu::QAXExtIContextualSubMenu() = default;

QAXExtIContextualSubMenu::~QAXExtIContextualSubMenu() = default;

QAXCmdAccess* QAXExtIContextualSubMenu::GetContextualSubMenu() {
  return nullptr;
}

void QAXExtIContextualSubMenu::Init() {}
