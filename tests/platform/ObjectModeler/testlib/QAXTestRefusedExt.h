// Test class QAXTestRefusedExt (kind 3, late type "QAXTestComponent").
#pragma once

#include "QAXClassMacros.h"
#include "TIE_QAXITestRefused.h"
class QAXTestRefusedExt : public QAXBaseUnknown {
  QAXDeclareClass public : int Value() { return 0; }

protected:
  ~QAXTestRefusedExt() override = default;
};
