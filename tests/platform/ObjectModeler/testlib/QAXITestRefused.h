// Test interface QAXITestRefused.
#pragma once

#include "QAXTestInterface.h"
#include "QAXUnicodeString.h"

inline constexpr IID IID_QAXITestRefused = {
    0x3C3832E1, 0xBBC2, 0x4B35, {0x8D, 0xF6, 0xB6, 0x2C, 0x1B, 0x59, 0x55, 0xF9}};

class QAXITestRefused : public QAXBaseUnknown {
  QAXTestInterfaceAccessors(QAXITestRefused) virtual int Value() = 0;

protected:
  // Protected, so code holding a QAXITestRefused pointer cannot delete it and gives its reference
  // back through Release instead.
  ~QAXITestRefused() override = default;
};

typedef QAX_var<QAXITestRefused> QAXITestRefused_var;
