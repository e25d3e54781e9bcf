// Another name of a document (declaration only).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXIDocAlias;

class QAXIDocAlias : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXUnicodeString GetDocAlias() = 0;

protected:
  // Protected, so holders of an interface pointer cannot delete the object and must give up their
  // reference with Release.
  ~QAXIDocAlias() override;
};

typedef QAX_var<QAXIDocAlias> QAXIDocAlias_var;
