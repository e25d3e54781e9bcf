// The build (update) protocol of a feature: the feature modeler asks a feature for it when it
// updates the feature, and the feature recomputes what it derives from its inputs.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIBuild;

class QAXIBuild : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Recomputes the feature. S_OK when it is up to date; a failure leaves it as the build left it.
  virtual HRESULT Build() = 0;

protected:
  ~QAXIBuild() override;
};

typedef QAX_var<QAXIBuild> QAXIBuild_var;
