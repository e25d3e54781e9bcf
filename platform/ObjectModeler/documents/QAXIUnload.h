// Unloading a document: PrepareUnload answers S_OK when Unload would succeed; Unload removes the
// document as QAXDocumentServices::Remove does (refused while locked or edited).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIUnload;

class QAXIUnload : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT Unload() = 0;
  virtual HRESULT PrepareUnload() = 0;

protected:
  ~QAXIUnload() override;
};

typedef QAX_var<QAXIUnload> QAXIUnload_var;
