// A unit of a magnitude ("mm", "deg", "degC"). Its name is its symbol. Values in storage units
// are those of the magnitude's storage (MKS) unit.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIFepMagnitude;

extern const IID IID_QAXIFepUnit;

class QAXIFepUnit : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXUnicodeString GetName() = 0;
  // Its magnitude, with one reference.
  virtual QAXIFepMagnitude* GetMagnitude() = 0;
  // A value in this unit expressed in the storage unit, and back.
  virtual double ToStorage(double iValue) = 0;
  virtual double FromStorage(double iStorageValue) = 0;
  // "%g" of the value expressed in this unit, followed directly by the symbol ("10mm").
  virtual void Format(double iStorageValue, QAXUnicodeString& oText) = 0;

protected:
  ~QAXIFepUnit() override;
};

typedef QAX_var<QAXIFepUnit> QAXIFepUnit_var;
