// Test class QAXTestBoaExt (kind 4, late type "QAXTestComponent").
#pragma once

#include "QAXClassMacros.h"
#include "QAXITestBoa.h"
class QAXTestBoaExt : public QAXITestBoa {
  QAXDeclareClass public : int Value() override { return 7; }

protected:
  ~QAXTestBoaExt() override = default;
};
