// The catalog editor's workshop: its command headers (QAXCATALOGCmdHeader, kept by the frame),
// four toolbars and the items it adds to the host's insert menu. A component of its own that
// keeps nothing: the frame keeps the headers, the caller owns each description.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXKelvoryRegistration.h"

class QAXCmdWorkshop;

class CATALOGWorkshop : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  CATALOGWorkshop();

  void MakeCommandHeaders();
  QAXCmdWorkshop* MakeWorkshopDescription();
  const char* GetConfigurationInterfaceName();
  const char* GetAddinInterfaceName();

protected:
  ~CATALOGWorkshop() override;
};
