// A knowledge type of the type dictionary: a basic type, a magnitude, or an object type made by
// the dictionary (whose values are knowledge instances). Every type object also answers
// QAXIFepType. The attribute descriptions handed out by List and FindByName stay owned by the
// type and live as long as it does: callers never delete them.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListVal.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXAttributeInfos;

extern const IID IID_QAXIType;

class QAXIType : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // "IntegerType", "Length", "QAXCatalogChapter", ...
  virtual QAXUnicodeString GetName() = 0;
  virtual QAXUnicodeString GetShownName() = 0;
  // Appends the attribute descriptions: the type's own in order, then those of its super types
  // whose names it does not give itself. Basic types and magnitudes have none.
  virtual void List(QAXListVal<QAXAttributeInfos*>& oAttributes) = 0;
  // S_OK with the description of that name (exact), looked up in the type then its super types;
  // E_FAIL, oAttribute unchanged, when there is none.
  virtual HRESULT FindByName(const QAXUnicodeString& iName, QAXAttributeInfos*& oAttribute) = 0;

protected:
  ~QAXIType() override;
};

typedef QAX_var<QAXIType> QAXIType_var;
