// A knowledge template of a part document (start-up "QAXDocumentTemplate"): a code extension
// answering the marker QAXIDocumentTemplate.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXDocumentTemplateExt : public QAXBaseUnknown {
  QAXDeclareClass;

protected:
  ~QAXDocumentTemplateExt() override;
};
