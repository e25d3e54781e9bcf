// The preview of a feature (late type "QAXFeature"): features have no picture of their own, so
// it answers no image and state 0.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXPixelImage;

class QAXFeaturePreviewExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXPixelImage* GetPreview(float iWidth, float iHeight);
  int GetPreviewState();

protected:
  ~QAXFeaturePreviewExt() override;
};
