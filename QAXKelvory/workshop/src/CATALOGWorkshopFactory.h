// The frame's factory of the workshop "CATALOGWorkshop" (QAXICATALOGWorkshopWorkshopFactory on
// the frame's late type "QAXApplicationFrame"): each CreateObject makes a new workshop.
#pragma once

#include "QAXKelvoryRegistration.h"
#include "QAXWorkshopFactory.h"

class CATALOGWorkshopFactory : public QAXWorkshopFactory {
  QAXDeclareClass;

public:
  CATALOGWorkshopFactory();

  // True for "CATALOGWorkshop" only, case included.
  unsigned char CanCreate(const QAXUnicodeString& iName) override;
  // A new workshop asked for the named interface; the caller holds the only reference. Null
  // (and the workshop gone) when it does not answer that interface.
  QAXBaseUnknown* CreateObject(const QAXUnicodeString& iInterfaceName) override;

protected:
  ~CATALOGWorkshopFactory() override;
};
