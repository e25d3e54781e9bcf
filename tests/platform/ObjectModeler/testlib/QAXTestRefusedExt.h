// Test class QAXTestRefusedExt (kind 3, late type "QAXTestComponent").
#pragma once

#include "QAXKelvoryRegistration.h"
#include "TIE_QAXITestRefused.h"
class QAXTestRefusedExt : public QAXBaseUnknown {
  QAXDeclareClass public : int Value() { return 0; }

protected:
  ~QAXTestRefusedExt() override = default;
};
