// Finding a document of an environment by name. The vault ("ORVANE5") answers the document
// whose identifier is the name; the file environment finds nothing.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXISearchDocument;

class QAXISearchDocument : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // S_OK with the document found (answering QAXILinkableObject, one reference); E_FAIL, null,
  // when there is none or it cannot be loaded.
  virtual HRESULT SearchByName(const QAXUnicodeString& iName, QAXBaseUnknown*& oItem) = 0;

protected:
  ~QAXISearchDocument() override;
};

typedef QAX_var<QAXISearchDocument> QAXISearchDocument_var;
