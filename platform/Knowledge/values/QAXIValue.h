// The value of a knowledge parameter, read as the kind asked for. A parameter answers QAXIValue
// only while it holds a value; the value object then reads the parameter's current value.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXFep.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIFepType;

extern const IID IID_QAXIValue;

class QAXIValue : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Integer: itself; Real (and every magnitude, in storage units): cut toward zero, 0 out of the
  // int range; Boolean: 1 or 0; anything else 0.
  virtual int AsInteger() = 0;
  // Numbers as reals; Boolean 1.0 or 0.0; anything else 0.0.
  virtual double AsReal() = 0;
  // Boolean: itself; numbers: True when not 0; anything else False.
  virtual QAXFep::Boolean AsBoolean() = 0;
  // String: itself; other kinds: the parameter's value text (QAXIFepParm::Show).
  virtual QAXUnicodeString AsString() = 0;
  // The type of the value, with one reference; null when none.
  virtual QAXIFepType* GetType() = 0;

protected:
  ~QAXIValue() override;
};

typedef QAX_var<QAXIValue> QAXIValue_var;
