// Test class QAXTestBoaExt (kind 4, late type "QAXTestComponent").
#pragma once

#include "QAXKelvoryRegistration.h"
#include "QAXITestBoa.h"
class QAXTestBoaExt : public QAXITestBoa {
  QAXDeclareClass public : int Value() override { return 7; }

protected:
  ~QAXTestBoaExt() override = default;
};
