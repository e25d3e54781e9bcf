// Something a link can point to: documents, containers, features.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"
#include "_SEQUENCE_octet.h"

class QAXDocument;

extern const IID IID_QAXILinkableObject;

class QAXILinkableObject : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The document it belongs to (a document: itself), without a reference; null when none.
  virtual QAXDocument* GetDocument() = 0;
  // The link name that binds back to it (the naming mode is ignored). E_FAIL on a dead object.
  virtual HRESULT GetLinkName(_SEQUENCE_octet& oName, int iNamingMode = 3) = 0;

protected:
  ~QAXILinkableObject() override;
};

typedef QAX_var<QAXILinkableObject> QAXILinkableObject_var;
