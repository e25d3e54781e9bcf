// A physical magnitude ("Length", "Angle", ...). Its values are reals in its storage (MKS) unit.
// The magnitude is also a type: it answers QAXIFepType (and QAXIType) as the same component.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXFep.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIFepUnit;

extern const IID IID_QAXIFepMagnitude;

class QAXIFepMagnitude : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXUnicodeString GetName() = 0;
  // The storage unit, with one reference (both).
  virtual QAXIFepUnit* GetUnit() = 0;
  virtual QAXIFepUnit* GetMKSUnit() = 0;
  // A unit of this magnitude by symbol, with one reference; null when it has none of that symbol.
  virtual QAXIFepUnit* FindUnit(const QAXUnicodeString& iSymbol) = 0;
  // A C number ("." decimal point, optional exponent), optional blanks and optionally a unit
  // symbol of this magnitude; no unit means the storage unit. True with oValue in the storage
  // unit; False, oValue unchanged, for anything else (another magnitude's unit, trailing text).
  virtual QAXFep::Boolean ConvertText(const QAXUnicodeString& iText, double& oValue) = 0;

protected:
  ~QAXIFepMagnitude() override;
};

typedef QAX_var<QAXIFepMagnitude> QAXIFepMagnitude_var;
