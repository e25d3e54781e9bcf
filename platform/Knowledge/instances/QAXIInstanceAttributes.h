// The attributes of a knowledge instance as values, in slot order: the same operations as those
// of QAXIInstance of the same names.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXIValue.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIInstance;

extern const IID IID_QAXIInstanceAttributes;

class QAXIInstanceAttributes : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT SetValue(const QAXUnicodeString& iName, const QAXIValue_var& iValue) = 0;
  // One reference; null when the attribute has no value.
  virtual QAXIValue* GetValue(const QAXUnicodeString& iName) = 0;
  // One reference; null when none.
  virtual QAXIInstance* GetOwner() const = 0;

protected:
  ~QAXIInstanceAttributes() override;
};

typedef QAX_var<QAXIInstanceAttributes> QAXIInstanceAttributes_var;
