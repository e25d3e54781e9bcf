// The preview image of an object: a document, a file descriptor (QAXGorbInternalDescriptor) or a
// feature. Previews are made only while ActivePreview is 1.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXPixelImage;

extern const IID IID_QAXIObjectPreview;

class QAXIObjectPreview : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The stored preview zoomed to the size (aspect kept, transparent margins), one reference;
  // null when there is none, the size is not positive or previews are off.
  virtual QAXPixelImage* GetPreview(float iWidth, float iHeight) = 0;
  // 1 when a preview is available, else 0.
  virtual int GetPreviewState() = 0;

protected:
  ~QAXIObjectPreview() override;
};

typedef QAX_var<QAXIObjectPreview> QAXIObjectPreview_var;
