// The session's reporter: errors collected for the user. AddError keeps the error object itself,
// so what is set on it afterwards (parameters, type information) is what the reporter shows.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXError;

extern const IID IID_QAXIReporter;

class QAXIReporter : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Makes a QAXInternalError(iKey, iCatalog), keeps it with a reference of its own and hands it
  // out in *oError with one more (when oError is not null). ioText receives its message. S_OK.
  virtual HRESULT AddError(const char* iKey, const char* iCatalog, int iValue,
                           QAXUnicodeString& ioText, QAXError** oError) = 0;

protected:
  ~QAXIReporter() override;
};

typedef QAX_var<QAXIReporter> QAXIReporter_var;
