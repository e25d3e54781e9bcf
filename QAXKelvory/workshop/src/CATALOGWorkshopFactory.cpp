/*
 * Makes workshops for the frame, which asks CanCreate by workshop name and CreateObject by
 * interface name.
 */
#include "CATALOGWorkshopFactory.h"

#include "CATALOGWorkshop.h"
#include "TIE_QAXICATALOGWorkshopWorkshopFactory.h"

QAXKelvoryClass(CATALOGWorkshopFactory, 3, QAXWorkshopFactory, "QAXApplicationFrame");
QAXImplementTIE(QAXICATALOGWorkshopWorkshopFactory, CATALOGWorkshopFactory, 7);

CATALOGWorkshopFactory::CATALOGWorkshopFactory() = default;

CATALOGWorkshopFactory::~CATALOGWorkshopFactory() = default;

unsigned char CATALOGWorkshopFactory::CanCreate(const QAXUnicodeString& iName) {
  return iName == QAXUnicodeString("CATALOGWorkshop") ? 1 : 0;
}

QAXBaseUnknown* CATALOGWorkshopFactory::CreateObject(const QAXUnicodeString& iInterfaceName) {
  CATALOGWorkshop* workshop = new CATALOGWorkshop;
  void* answer = nullptr;
  if (FAILED(workshop->QueryInterface(iInterfaceName.ToUTF8().c_str(), &answer)))
    answer = nullptr;
  // Drops the reference held since construction. It must follow QueryInterface: on success the
  // caller's reference keeps the workshop alive, and on failure this release destroys it.
  workshop->Release();
  return static_cast<QAXBaseUnknown*>(answer);
}
