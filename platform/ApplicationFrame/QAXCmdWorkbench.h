// A workbench of a workshop description: a named element of the description tree, with the
// menu it adds to the host's menus.
#pragma once

#include "QAXCmdAccess.h"

class QAXCmdContainer;

class QAXCmdWorkbench : public QAXCmdAccess {
public:
  explicit QAXCmdWorkbench(const QAXString& iName) : QAXCmdAccess(iName) {}

  // The workbench takes ownership; the menu it held before is released; null drops it.
  void SetMenu(QAXCmdContainer* iMenu);
  // Without ownership; null when none.
  QAXCmdContainer* GetMenu() const { return _menu; }

protected:
  ~QAXCmdWorkbench() override;

private:
  QAXCmdContainer* _menu = nullptr;
};
