// Adapter base of QAXInPlaceSite: a data extension without data that can always be activated in
// place (1) and answers S_OK to every notification.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXExtInPlaceSite : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXExtInPlaceSite();

  virtual int CanInPlaceActivate();
  virtual HRESULT OnInPlaceActivate();
  virtual HRESULT OnUIActivate();
  virtual HRESULT OnInPlaceDeactivate();
  virtual HRESULT OnUIDeactivate();

protected:
  ~QAXExtInPlaceSite() override;
};
