// The catalog workshop's add-in interface: the workshop names it to the frame by its class name
// and neither implements nor calls it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

extern const IID IID_QAXICATALOGWorkshopAddin;

class QAXICATALOGWorkshopAddin : public QAXBaseUnknown {
  QAXDeclareInterface;

protected:
  ~QAXICATALOGWorkshopAddin() override = default;
};
