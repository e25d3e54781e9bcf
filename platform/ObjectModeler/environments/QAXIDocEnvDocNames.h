// Short names of documents in an environment ("File": the file name).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIDocId;

extern const IID IID_QAXIDocEnvDocNames;

class QAXIDocEnvDocNames : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetShortName(QAXIDocId* iDocId, QAXUnicodeString& oName) = 0;

protected:
  ~QAXIDocEnvDocNames() override;
};

typedef QAX_var<QAXIDocEnvDocNames> QAXIDocEnvDocNames_var;
