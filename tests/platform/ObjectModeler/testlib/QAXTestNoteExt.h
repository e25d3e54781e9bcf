// Test class QAXTestNoteExt (kind 2, late type "QAXTestComponent").
#pragma once

#include "QAXKelvoryRegistration.h"
#include "TIE_QAXITestNote.h"
class QAXTestNoteExt : public QAXBaseUnknown {
  QAXDeclareClass public : void SetText(const QAXUnicodeString& iText) { _text = iText; }
  QAXUnicodeString GetText() { return _text; }

private:
  QAXUnicodeString _text;

protected:
  // Being protected, the destructor keeps outside code from deleting an instance directly or
  // putting one on the stack.
  ~QAXTestNoteExt() override = default;
};
