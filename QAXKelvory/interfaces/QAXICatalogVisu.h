// A description's preview image and its place in the range that the icons view shows.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"

class QAXPixelImage;

ExportedByQAXKelvory extern const IID IID_QAXICatalogVisu;

class ExportedByQAXKelvory QAXICatalogVisu : public QAXBaseUnknown {
  QAXDeclareInterface public : virtual void SetPreviewCount(int iCount) = 0;
  // 1-based position in the range; 0 while never placed.
  virtual void SetPreviewIdx(int iIndex) = 0;
  virtual int GetPreviewCount() = 0;
  virtual int GetPreviewIdx() = 0;
  // A new image owned by the caller, or null. Mode 0 may answer from the cache; any other mode
  // searches again.
  virtual QAXPixelImage* GetPixelImage(int iMode) = 0;
  // E_FAIL before any picture (or after a fallback icon), S_FALSE or S_OK by its source.
  virtual HRESULT GetPixelImageStatus() = 0;

protected:
  ~QAXICatalogVisu() override = default;
};

typedef QAX_var<QAXICatalogVisu> QAXICatalogVisu_var;
