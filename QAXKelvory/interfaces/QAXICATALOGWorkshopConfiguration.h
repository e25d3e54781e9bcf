// The catalog workshop's configuration interface: the workshop names it to the frame by its class
// name and neither implements nor calls it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

extern const IID IID_QAXICATALOGWorkshopConfiguration;

class QAXICATALOGWorkshopConfiguration : public QAXBaseUnknown {
  QAXDeclareInterface;

protected:
  ~QAXICATALOGWorkshopConfiguration() override = default;
};
