// Test interface QAXITestCounter.
#pragma once

#include "QAXTestInterface.h"
#include "QAXUnicodeString.h"

inline constexpr IID IID_QAXITestCounter = {
    0x2D4199B8, 0xEB17, 0x4D32, {0xBD, 0x42, 0x11, 0x15, 0xCC, 0xC2, 0x9E, 0x23}};

class QAXITestCounter : public QAXBaseUnknown {
  QAXTestInterfaceAccessors(QAXITestCounter)
      // Counts a call and answers the count.
      virtual int Next() = 0;
  virtual int Calls() = 0;

protected:
  ~QAXITestCounter() override = default;
};

typedef QAX_var<QAXITestCounter> QAXITestCounter_var;
