// The picture of a description (QAXICatalogVisu on late type "QAXCatalogDescription", a BOA data
// extension): its stored preview, a preview image file searched along QAXGraphicPath, the picture
// of the description it points to, or a fallback icon of its kind. Pictures made here are
// 130 x 110 in pixel format 3; the stored preview is handed out as stored. The extension keeps a
// copy of the last picture (mode 0 answers from it) and where it came from, and the description's
// place in the range that the icons view shows.
//
// Not yet searched, for want of the platform's services: previews of documents and features, and
// icon images (those steps find nothing).
#pragma once

#include <string>

#include "QAXICatalogVisu.h"
#include "QAXKelvoryRegistration.h"
#include "QAXUnicodeString.h"

class QAXICatalogDescription;
class QAXIDocId;
class QAXPixelImage;

class QAXCatalogDescriptionVisu : public QAXICatalogVisu {
  QAXDeclareClass;

public:
  QAXCatalogDescriptionVisu() = default;

  void SetPreviewCount(int iCount) override { _previewCount = iCount; }
  void SetPreviewIdx(int iIndex) override { _previewIndex = iIndex; }
  int GetPreviewCount() override { return _previewCount; }
  int GetPreviewIdx() override { return _previewIndex; }
  // A new image with one reference for the caller, or null. Mode 0 answers a copy of the kept
  // picture when there is one; any other mode drops it and searches again; mode 2 also reads
  // files and documents while the minimise-document-access setting is on. A description met
  // again while its own picture is being searched (descriptions pointing to each other) answers
  // null.
  QAXPixelImage* GetPixelImage(int iMode) override;
  // E_FAIL before any picture and after a search that found only an icon, S_FALSE for a
  // document preview that is not available, S_OK for a stored preview or a preview file.
  HRESULT GetPixelImageStatus() override;

  // A preview image file at iWidth x iHeight in format 3, with one reference, or null: the name
  // as given (or its real path), else the first directory of QAXGraphicPath holding it.
  static QAXPixelImage* ReadPreviewFile(const QAXUnicodeString& iName, int iWidth, int iHeight);

  // The preview of the document of that path (or identifier) at iWidth x iHeight in format 3,
  // one reference, or null. A document opened only for it is removed again.
  QAXPixelImage* GetPreviewFromPath(const QAXUnicodeString& iPath, int iWidth, int iHeight);
  QAXPixelImage* GetPreviewFromDocId(QAXIDocId* iDocId, int iWidth, int iHeight);

protected:
  ~QAXCatalogDescriptionVisu() override;

private:
  QAXPixelImage* Search(QAXICatalogDescription& iDescription, int iMode);
  QAXPixelImage* PointedPicture(QAXICatalogDescription& iDescription, int iMode, bool iMayRead);
  QAXPixelImage* FallbackIcon(QAXICatalogDescription& iDescription, bool iMayRead);

  int _previewCount = 0;
  int _previewIndex = 0;
  QAXPixelImage* _image = nullptr; // one reference
  int _imageState = -1;
};
