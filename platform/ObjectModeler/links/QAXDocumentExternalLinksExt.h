// The external links of a document (late type "QAXDocument"), answered for its containers: a
// code extension answering QAXIExternalLinks, whose listing appends, container by container in
// the document's order, what each container answering QAXIExternalLinks lists. S_OK; E_FAIL for
// a dead document. A document type with links of its own registers its own answer on its type.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListValQAXBaseUnknown_var.h"

class QAXDocumentExternalLinksExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  HRESULT ListExternalLinks(QAXListValQAXBaseUnknown_var& ioLinks);

protected:
  ~QAXDocumentExternalLinksExt() override;
};
