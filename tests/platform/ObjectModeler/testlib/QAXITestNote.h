// Test interface QAXITestNote.
#pragma once

#include "QAXTestInterface.h"
#include "QAXUnicodeString.h"

// Being inline, the constant can be defined in a header included by many sources and still be one
// object, to which ClassId returns a reference.
inline constexpr IID IID_QAXITestNote = {
    0x73BC60B2, 0xA6C8, 0x47F6, {0x8A, 0x18, 0x7D, 0x8D, 0xC7, 0xDD, 0x0E, 0x67}};

class QAXITestNote : public QAXBaseUnknown {
  QAXTestInterfaceAccessors(QAXITestNote) virtual void SetText(const QAXUnicodeString& iText) = 0;
  virtual QAXUnicodeString GetText() = 0;

protected:
  ~QAXITestNote() override = default;
};

typedef QAX_var<QAXITestNote> QAXITestNote_var;
