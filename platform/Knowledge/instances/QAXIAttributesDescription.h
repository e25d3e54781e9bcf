// The descriptions of a knowledge instance's attributes, in slot order. The descriptions handed
// out belong to the caller, who deletes them.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListVal.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXAttributeInfos;

extern const IID IID_QAXIAttributesDescription;

class QAXIAttributesDescription : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Appends a new description per attribute.
  virtual void List(QAXListVal<QAXAttributeInfos*>& oAttributes) const = 0;
  // S_OK with a new description of the attribute of that name (a description the argument held
  // is deleted first); E_FAIL, the argument untouched, when there is none.
  virtual HRESULT FindByName(const QAXUnicodeString& iName,
                             QAXAttributeInfos*& ioAttribute) const = 0;
  // The same by the name shown to the user.
  virtual HRESULT FindByNLSName(const QAXUnicodeString& iShownName,
                                QAXAttributeInfos*& ioAttribute) const = 0;

protected:
  ~QAXIAttributesDescription() override;
};

typedef QAX_var<QAXIAttributesDescription> QAXIAttributesDescription_var;
