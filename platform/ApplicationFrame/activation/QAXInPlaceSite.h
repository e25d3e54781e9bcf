// The in-place site of an object: asked by the frame when the object becomes UI-active
// (OnUIActivate), after the workshop it names was made current.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXInPlaceSite;

class QAXInPlaceSite : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Non-zero when the object can be activated in place.
  virtual int CanInPlaceActivate() = 0;
  virtual HRESULT OnInPlaceActivate() = 0;
  virtual HRESULT OnUIActivate() = 0;
  virtual HRESULT OnInPlaceDeactivate() = 0;
  virtual HRESULT OnUIDeactivate() = 0;

protected:
  ~QAXInPlaceSite() override;
};

typedef QAX_var<QAXInPlaceSite> QAXInPlaceSite_var;
