// The preview picture of an object (a document, a file descriptor, a feature).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXPixelImage;

extern const IID IID_QAXIObjectPreview;

class QAXIObjectPreview : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The preview zoomed into iWidth x iHeight (one reference for the caller), or null.
  virtual QAXPixelImage* GetPreview(float iWidth, float iHeight) = 0;
  // 1 when the object has a preview, 0 when not.
  virtual int GetPreviewState() = 0;

protected:
  ~QAXIObjectPreview() override;
};

typedef QAX_var<QAXIObjectPreview> QAXIObjectPreview_var;
