// Test class QAXTestPickyGreeter (kind 3, late type "QAXTestConditional").
#pragma once

#include "QAXKelvoryRegistration.h"
#include "TIE_QAXITestGreeter.h"
class QAXTestPickyGreeter : public QAXBaseUnknown {
  QAXDeclareClass public : int Greet() {
    ++_calls;
    return 2;
  }
  int Calls() { return _calls; }

  // Serves objects of late type "QAXTestAccepted" (1); "QAXTestTwo" answers 2, which refuses.
  static int Accepts(QAXBaseUnknown* iObject);

private:
  int _calls = 0;

protected:
  ~QAXTestPickyGreeter() override = default;
};
