// Adapter base of QAXIContextualSubMenu: a data extension that adds no items (null). A derived
// class overrides GetContextualSubMenu and keeps the chain it answers; Init is called by nothing
// of the frame and does nothing here.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXCmdAccess;

class QAXExtIContextualSubMenu : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXExtIContextualSubMenu();

  virtual QAXCmdAccess* GetContextualSubMenu();
  virtual void Init();

protected:
  ~QAXExtIContextualSubMenu() override;
};
