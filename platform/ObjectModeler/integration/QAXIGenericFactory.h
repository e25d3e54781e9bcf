// Factory of the application frame: tells which objects it makes and makes them. Declared here
// for the factories that the library derives from it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXIGenericFactory;

class QAXIGenericFactory : public QAXBaseUnknown {
  QAXDeclareInterface public :
      // True when the factory makes the object of that name.
      virtual unsigned char
      CanCreate(const QAXUnicodeString& iName) = 0;
  // A new object asked for the named interface; the caller holds the only reference. Null when
  // the object does not answer that interface.
  virtual QAXBaseUnknown* CreateObject(const QAXUnicodeString& iInterfaceName) = 0;

protected:
  ~QAXIGenericFactory() override;
};

typedef QAX_var<QAXIGenericFactory> QAXIGenericFactory_var;
