// Test class QAXTestOwn (kind 1, late type "QAXTestNull").
#pragma once

#include "QAXKelvoryRegistration.h"
#include "TIE_QAXITestGreeter.h"

// A new QAXTestOwn with one reference.
QAXTestExport QAXBaseUnknown* QAXTestMakeOwn();
class QAXTestOwn : public QAXBaseUnknown {
  QAXDeclareClass public :
      // Made by the library only: the object modeler never makes one.
      QAXTestOwn() = default;
  int Greet() {
    ++_calls;
    return 4;
  }
  int Calls() { return _calls; }

private:
  int _calls = 0;

protected:
  ~QAXTestOwn() override = default;
};
