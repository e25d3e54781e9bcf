// The factories of a feature container (late type "QAXContainer"), answered once
// "Literals.feat" is open in it.
#pragma once

#include "QAXFepFeatureFactory.h"

class QAXFepContainerFactory final : public QAXFepFeatureFactory {
  QAXDeclareClass;

protected:
  ~QAXFepContainerFactory() override;
};
