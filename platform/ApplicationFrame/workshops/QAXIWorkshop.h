// A workshop: the command set the frame shows while it is current. The frame asks it once, when
// it is first made current, for its command headers (which the frame then keeps) and for the
// description of its toolbars and menu.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXCmdWorkshop;

extern const IID IID_QAXIWorkshop;

class QAXIWorkshop : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Makes the workshop's headers; the frame keeps every header made meanwhile.
  virtual void MakeCommandHeaders() = 0;
  // A new description of the toolbars and menu, owned by the caller.
  virtual QAXCmdWorkshop* MakeWorkshopDescription() = 0;
  // Names of the workshop's configuration and add-in interfaces.
  virtual const char* GetConfigurationInterfaceName() = 0;
  virtual const char* GetAddinInterfaceName() = 0;

protected:
  ~QAXIWorkshop() override;
};

typedef QAX_var<QAXIWorkshop> QAXIWorkshop_var;
