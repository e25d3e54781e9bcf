// Makes knowledge parameters: the volatile factory's belong to no document and die at their last
// release; a container's are members of it (once "Literals.feat" is open in it). Each result
// carries one reference for the caller; null means nothing was made.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXFep.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIFepParm;
class QAXIFepType;
class QAXIInstance;

extern const IID IID_QAXIFepParmFactory;

class QAXIFepParmFactory : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Makes sure the start-ups of "Literals.feat" are available; idempotent. S_OK.
  virtual HRESULT InitStartUps() = 0;
  // An unset parameter of that type; names need not be unique. Null for a null type or one that
  // is no type of the dictionary.
  virtual QAXIFepParm* CreateLiteral(QAXIFepType* iType, const QAXUnicodeString& iName) = 0;
  // Parameters of the basic types, valuated.
  virtual QAXIFepParm* CreateInteger(const QAXUnicodeString& iName, int iValue) = 0;
  virtual QAXIFepParm* CreateReal(const QAXUnicodeString& iName, double iValue) = 0;
  virtual QAXIFepParm* CreateBoolean(const QAXUnicodeString& iName, QAXFep::Boolean iValue) = 0;
  virtual QAXIFepParm* CreateString(const QAXUnicodeString& iName,
                                    const QAXUnicodeString& iValue) = 0;
  // A parameter whose value is the instance (held with one reference): the x of a query. Unset
  // for a null instance.
  virtual QAXIFepParm* CreateInstanceLiteral(const QAXUnicodeString& iName,
                                             QAXIInstance* iInstance) = 0;

protected:
  ~QAXIFepParmFactory() override;
};

typedef QAX_var<QAXIFepParmFactory> QAXIFepParmFactory_var;
