// Test interface QAXITestGreeter.
#pragma once

#include "QAXTestInterface.h"
#include "QAXUnicodeString.h"

inline constexpr IID IID_QAXITestGreeter = {
    0xEC3771C3, 0xAF31, 0x40B3, {0xAC, 0xF9, 0xC8, 0x2C, 0x30, 0x93, 0x02, 0x84}};

class QAXITestGreeter : public QAXBaseUnknown {
  QAXTestInterfaceAccessors(QAXITestGreeter)
      // Which class serves: 1 QAXTestGreeterExt, 2 QAXTestPickyGreeter, 3 QAXTestDerivedGreeter,
      // 4 QAXTestOwn. Counts a call.
      virtual int Greet() = 0;
  // Calls so far on the extension object, through any of its interfaces.
  virtual int Calls() = 0;

protected:
  ~QAXITestGreeter() override = default;
};

typedef QAX_var<QAXITestGreeter> QAXITestGreeter_var;
