// The items a chapter adds to its contextual menu: starters of the catalog workshop's command
// headers, and separators. Each request releases the chain of the previous one and builds a new
// one, which the extension keeps until the next request or its end.
#pragma once

#include "QAXExtIContextualSubMenu.h"
#include "QAXJomSubMenuChain.h"
#include "QAXKelvoryRegistration.h"

class QAXJomChapterContextualSubMenu : public QAXExtIContextualSubMenu {
  QAXDeclareClass;

public:
  QAXJomChapterContextualSubMenu();

  // The first item of the new chain, kept by the extension.
  QAXCmdAccess* GetContextualSubMenu() override;

protected:
  ~QAXJomChapterContextualSubMenu() override;

private:
  QAXJomSubMenuChain _chain;
};
