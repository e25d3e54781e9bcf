// Test class QAXTestGreeterExt (kind 3, late type "QAXTestComponent").
#pragma once

#include "QAXKelvoryRegistration.h"
#include "TIE_QAXITestCounter.h"
#include "TIE_QAXITestGreeter.h"
class QAXTestGreeterExt : public QAXBaseUnknown {
  QAXDeclareClass public : int Greet() {
    ++_calls;
    return 1;
  }
  int Next() { return ++_calls; }
  int Calls() { return _calls; }

private:
  // Shared by both interfaces: after one Greet, Next answers 2, and Calls then gives 2 through
  // either of them.
  int _calls = 0;

protected:
  ~QAXTestGreeterExt() override = default;
};
