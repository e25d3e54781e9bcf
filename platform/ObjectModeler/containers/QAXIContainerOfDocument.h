// The feature container that holds a document's features (part, shape, product documents).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXIContainer;

extern const IID IID_QAXIContainerOfDocument;

class QAXIContainerOfDocument : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // One reference; null when the document has none.
  virtual QAXIContainer* GetSpecContainer() = 0;

protected:
  ~QAXIContainerOfDocument() override;
};

typedef QAX_var<QAXIContainerOfDocument> QAXIContainerOfDocument_var;
