// The root container of a part, shape or product document (asked for by name through the
// document's QAXInit::GetRootContainer("QAXIPrtContainer")).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIPrtContainer;

class QAXIPrtContainer : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The part feature with one reference; null in a document without part (a product).
  virtual QAXBaseUnknown* GetPart() = 0;

protected:
  ~QAXIPrtContainer() override;
};

typedef QAX_var<QAXIPrtContainer> QAXIPrtContainer_var;
