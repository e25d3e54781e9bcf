// Adapter base of QAXIWorkbenchTransition: a data extension bound to one document type (empty:
// any). The frame calls its DoTransition only when the document of the current editor has that
// type; the base lets every transition go on (1).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXString.h"

class QAXExtIWorkbenchTransition : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXExtIWorkbenchTransition();

  virtual int DoTransition(const QAXString& iFrom, const QAXString& iTo,
                           const QAXString& iDocumentType, const QAXString& iOther);

  const QAXString& GetDocumentType() const { return _documentType; }

protected:
  ~QAXExtIWorkbenchTransition() override;

  QAXString _documentType;
};
