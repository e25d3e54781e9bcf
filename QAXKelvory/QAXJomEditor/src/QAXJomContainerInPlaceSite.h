// The in-place site of the catalog container: the frame's adapter answers everything.
#pragma once

#include "QAXExtInPlaceSite.h"
#include "QAXKelvoryRegistration.h"

class QAXJomContainerInPlaceSite : public QAXExtInPlaceSite {
  QAXDeclareClass;

public:
  QAXJomContainerInPlaceSite();

protected:
  ~QAXJomContainerInPlaceSite() override;
};
