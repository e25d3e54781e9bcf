// Test interface QAXITestBoa.
#pragma once

#include "QAXTestInterface.h"
#include "QAXUnicodeString.h"

inline constexpr IID IID_QAXITestBoa = {
    0x7624701D, 0x64A2, 0x4A94, {0xAE, 0xD4, 0x41, 0x14, 0x3A, 0xC7, 0x9B, 0xC5}};

class QAXITestBoa : public QAXBaseUnknown {
  // The macro opens the public section, so Value is public, while the protected destructor below
  // stops callers from deleting through the interface.
  QAXTestInterfaceAccessors(QAXITestBoa) virtual int Value() = 0;

protected:
  ~QAXITestBoa() override = default;
};

typedef QAX_var<QAXITestBoa> QAXITestBoa_var;
