// Base of the workshop factories that extend the frame's late type "QAXApplicationFrame": the
// operations of QAXIGenericFactory, which a derived factory overrides. The base makes nothing.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"

class QAXWorkshopFactory : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXWorkshopFactory();

  virtual unsigned char CanCreate(const QAXUnicodeString& iName);
  virtual QAXBaseUnknown* CreateObject(const QAXUnicodeString& iInterfaceName);

protected:
  ~QAXWorkshopFactory() override;
};
