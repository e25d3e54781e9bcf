// The type of an external link (QAXLinkTypeServices names the two platform types).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXLinkType.h"
#include "QAX_var.h"

extern const IID IID_QAXIExternalLinkType;

class QAXIExternalLinkType : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetLinkType(const QAXLinkType*& oType) = 0;

protected:
  ~QAXIExternalLinkType() override;
};

typedef QAX_var<QAXIExternalLinkType> QAXIExternalLinkType_var;
