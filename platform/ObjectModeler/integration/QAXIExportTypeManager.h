// Exports a document of some type into a file (declaration only; found by name).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXDocument;

extern const IID IID_QAXIExportTypeManager;

class QAXIExportTypeManager : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT ExportFromFile(QAXUnicodeString iInput, QAXUnicodeString iOutput) = 0;
  virtual HRESULT ExportFromDocument(QAXDocument* iDocument, QAXUnicodeString iOutput) = 0;

protected:
  ~QAXIExportTypeManager() override;
};

typedef QAX_var<QAXIExportTypeManager> QAXIExportTypeManager_var;
