/*
 * Declares a code extension of "QAXFeature" and ties it to QAXIObjectPreview, so that a feature
 * asked for its preview gets a constant answer whatever the size.
 */
#include "QAXFeaturePreviewExt.h"

#include "QAXDictionaryMacros.h"
#include "TIE_QAXIObjectPreview.h"

QAXImplementClass(QAXFeaturePreviewExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXFeature",
                  "Visualization");
QAXImplementTIE(QAXIObjectPreview, QAXFeaturePreviewExt, 7);
QAXDictionaryRow(QAXFeaturePreviewExt, QAXIObjectPreview, TIE, nullptr);

QAXFeaturePreviewExt::~QAXFeaturePreviewExt() = default;

QAXPixelImage* QAXFeaturePreviewExt::GetPreview(float, float) {
  return nullptr;
}

int QAXFeaturePreviewExt::GetPreviewState() {
  return 0;
}
