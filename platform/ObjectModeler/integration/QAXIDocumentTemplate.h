// Marker of knowledge templates of part documents; no operation.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIDocumentTemplate;

class QAXIDocumentTemplate : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
protected:
  ~QAXIDocumentTemplate() override;
};

typedef QAX_var<QAXIDocumentTemplate> QAXIDocumentTemplate_var;
