// The items a description adds to its contextual menu: starters of the catalog workshop's command
// headers, and separators. Each request releases the chain of the previous one and builds a new
// one, which the extension keeps until the next request or its end.
#pragma once

#include "QAXExtIContextualSubMenu.h"
#include "QAXJomSubMenuChain.h"
#include "QAXKelvoryRegistration.h"

class QAXJomDescContextualSubMenu : public QAXExtIContextualSubMenu {
  QAXDeclareClass;

public:
  QAXJomDescContextualSubMenu();

  // The first item of the new chain, kept by the extension.
  QAXCmdAccess* GetContextualSubMenu() override;

protected:
  ~QAXJomDescContextualSubMenu() override;

private:
  QAXJomSubMenuChain _chain;
};
