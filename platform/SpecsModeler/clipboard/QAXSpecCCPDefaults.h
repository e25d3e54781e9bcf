// The feature modeler's own cut-and-paste on every feature container ("QAXContainer", through a
// TIE adapter) and every feature ("QAXFeature", a BOA). A library's extension on a more derived
// late type comes first.
#pragma once

#include "ImplementationCCP_SPEC.h"
#include "ObjectCCP_SPEC.h"

class QAXSpecContainerCCP : public ImplementationCCP_SPEC {
  QAXDeclareClass;

protected:
  ~QAXSpecContainerCCP() override;
};

class QAXSpecFeatureCCP : public ObjectCCP_SPEC {
  QAXDeclareClass;

protected:
  ~QAXSpecFeatureCCP() override;
};
