/*
 * Gives an object an in-place site that accepts activation and does nothing on the four
 * notifications. QAXUIActivation::Run calls OnUIActivate and does not look at its result.
 */
#include "QAXExtInPlaceSite.h"

QAXImplementClass(QAXExtInPlaceSite, QAXMetaClass::DataExtension, QAXBaseUnknown, nullptr,
                  "ApplicationFrame");

QAXExtInPlaceSite::QAXExtInPlaceSite() = default;

QAXExtInPlaceSite::~QAXExtInPlaceSite() = default;

int QAXExtInPlaceSite::CanInPlaceActivate() {
  return 1;
}

HRESULT QAXExtInPlaceSite::OnInPlaceActivate() {
  return S_OK;
}

HRESULT QAXExtInPlaceSite::OnUIActivate() {
  return S_OK;
}

HRESULT QAXExtInPlaceSite::OnInPlaceDeactivate() {
  return S_OK;
}

HRESULT QAXExtInPlaceSite::OnUIDeactivate() {
  return S_OK;
}
