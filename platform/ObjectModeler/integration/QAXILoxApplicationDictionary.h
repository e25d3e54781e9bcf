// The dictionary of an application that customises catalogs: its name and icon as the user sees
// them. Implemented by the application's own library, on the late type named after the
// application; the platform declares it and implements none.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXILoxApplicationDictionary;

class QAXILoxApplicationDictionary : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetDisplayName(QAXUnicodeString& oDisplayName) = 0;
  virtual HRESULT GetIconName(QAXUnicodeString& oIconName) = 0;

protected:
  ~QAXILoxApplicationDictionary() override;
};

typedef QAX_var<QAXILoxApplicationDictionary> QAXILoxApplicationDictionary_var;
