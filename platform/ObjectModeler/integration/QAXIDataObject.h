// Writes an object's data in a named format to a destination (declaration only).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXDataExportDestination.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXIDataObject;

class QAXIDataObject : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT WriteData(QAXUnicodeString iFormat, QAXDataExportDestination* iDestination) = 0;
  virtual QAXListValQAXUnicodeString GetFormats() = 0;
  virtual unsigned char IsFormatSupported(QAXUnicodeString iFormat) = 0;

protected:
  ~QAXIDataObject() override;
};

typedef QAX_var<QAXIDataObject> QAXIDataObject_var;
