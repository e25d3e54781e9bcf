// The name shown for an object. Documents: the display name without its extension; features:
// the feature name (SetAlias renames the feature).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXIAlias;

class QAXIAlias : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual void SetAlias(const QAXUnicodeString& iAlias) = 0;
  virtual QAXUnicodeString GetAlias() = 0;

protected:
  ~QAXIAlias() override;
};

typedef QAX_var<QAXIAlias> QAXIAlias_var;
