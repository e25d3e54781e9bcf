// The parameter side of a knowledge type: the type of parameters, values and function signatures.
// The type objects of the dictionary are QAXIFepType and QAXIType at once; a magnitude type also
// answers QAXIFepMagnitude.
#pragma once

#include "QAXIType.h"

extern const IID IID_QAXIFepType;

class QAXIFepType : public QAXIType {
  QAXDeclareInterface;

public:
  // The knowledge object the type stands for, with one reference; null for the basic types, the
  // magnitudes and the object types of the dictionary.
  virtual QAXIType* GetRelatedObject() = 0;
  // The super type given at creation, with one reference; null when none.
  virtual QAXIType* GetSuperType() = 0;

protected:
  ~QAXIFepType() override;
};

typedef QAX_var<QAXIFepType> QAXIFepType_var;
