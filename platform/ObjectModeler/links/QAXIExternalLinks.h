// The external links of a document.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAX_var.h"

extern const IID IID_QAXIExternalLinks;

class QAXIExternalLinks : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Appends the links (QAXIExternalLink objects, one reference each) to ioLinks.
  virtual HRESULT ListExternalLinks(QAXListValQAXBaseUnknown_var& ioLinks) = 0;

protected:
  ~QAXIExternalLinks() override;
};

typedef QAX_var<QAXIExternalLinks> QAXIExternalLinks_var;
