// The signature text of a function, as an object of its own.
#pragma once

#include "QAXIFepSignature.h"

class QAXFepSignature final : public QAXIFepSignature {
  QAXDeclareClass;

public:
  // One reference for the caller.
  static QAXFepSignature* Create(const QAXUnicodeString& iText);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  QAXUnicodeString GetText() override { return _text; }

private:
  explicit QAXFepSignature(const QAXUnicodeString& iText) : _text(iText) {}
  ~QAXFepSignature() override;

  QAXUnicodeString _text;
};
