// The root objects of a document (a part document: its part feature first).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAX_var.h"

extern const IID IID_QAXIDocRoots;

class QAXIDocRoots : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // A new list the caller deletes, each element with its reference.
  virtual QAXListValQAXBaseUnknown_var* GetDocRoots() = 0;
  virtual void SetRoot(QAXBaseUnknown_var iRoot) = 0;

protected:
  ~QAXIDocRoots() override;
};

typedef QAX_var<QAXIDocRoots> QAXIDocRoots_var;
