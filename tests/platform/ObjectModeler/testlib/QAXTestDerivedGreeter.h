// Test class QAXTestDerivedGreeter (kind 3, late type "QAXTestDerived").
#pragma once

#include "QAXKelvoryRegistration.h"
#include "TIE_QAXITestGreeter.h"
// Does not derive from QAXITestGreeter, so the TIE forwards to Greet and Calls, whose signatures
// must match the interface.
class QAXTestDerivedGreeter : public QAXBaseUnknown {
  QAXDeclareClass public : int Greet() {
    ++_calls;
    return 3;
  }
  int Calls() { return _calls; }

private:
  int _calls = 0;

protected:
  ~QAXTestDerivedGreeter() override = default;
};
