// The editor of a document. The platform's part and product documents hand it out with one
// reference; a null answer means no editor.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXFrmEditor;

extern const IID IID_QAXIEditor;

class QAXIEditor : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXFrmEditor* GetEditor() = 0;

protected:
  ~QAXIEditor() override;
};

typedef QAX_var<QAXIEditor> QAXIEditor_var;
