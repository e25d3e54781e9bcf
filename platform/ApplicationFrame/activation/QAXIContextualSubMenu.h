// The items an object adds to its contextual menu: the first element of a chain of starters and
// separators (QAXCmdAccess::GetNext). The object keeps the chain; the caller neither keeps nor
// releases it, and uses it only until the next request. Null for no items.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXCmdAccess;

extern const IID IID_QAXIContextualSubMenu;

class QAXIContextualSubMenu : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXCmdAccess* GetContextualSubMenu() = 0;

protected:
  ~QAXIContextualSubMenu() override;
};

typedef QAX_var<QAXIContextualSubMenu> QAXIContextualSubMenu_var;
