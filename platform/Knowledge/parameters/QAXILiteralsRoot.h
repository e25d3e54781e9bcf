// The root of a document's parameters, as the knowledge tools reach it from the document's root
// container.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXIParmPublisher.h"
#include "QAXString.h"
#include "QAX_var.h"

extern const IID IID_QAXILiteralsRoot;

class QAXILiteralsRoot : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The publisher at the top of the document's parameters; null when none.
  virtual QAXIParmPublisher_var GetParmPublisher() = 0;
  // The name of the type of the root object.
  virtual QAXString GetRootTypeName() = 0;

protected:
  ~QAXILiteralsRoot() override;
};

typedef QAX_var<QAXILiteralsRoot> QAXILiteralsRoot_var;
