// A small frame that shows the preview picture of one description (or any pixel image) in a 2D
// viewer "PixelImageFrame" filling it. Other libraries embed it in their dialogs.
#pragma once

#include "QAXDlgFrame.h"
#include "QAXICatalogDescription.h"
#include "QAXKelvoryExport.h"

class QAX2DImagePixelRep;
class QAXNavigation2DViewer;

class ExportedByQAXKelvory QAXJomDescriptionPreviewFrame : public QAXDlgFrame {
  QAXDeclareClass;

public:
  QAXJomDescriptionPreviewFrame(QAXDlgFrame* iFather, const QAXString& iName, int iWidth,
                                int iHeight, unsigned long long iStyle);
  // A viewer of 130 x 110.
  QAXJomDescriptionPreviewFrame(QAXDlgFrame* iFather, const QAXString& iName,
                                unsigned long long iStyle);

  // Shows the description's picture (reloaded while the minimise-document-access setting is
  // on); a null handle empties the viewer and redraws it.
  void UpdatePixelIconViewer(const QAXICatalogDescription_var& iDescription);
  // Shows the caller's pixel image (not released here); null shows nothing.
  void UpdatePixelIconViewer(QAXBaseUnknown* iImage);
  // Removes the image shown.
  void Clean();
  // The viewer's graphic size, truncated; 130 x 110 without a viewer.
  void GetPreviewViewerSize(int& oWidth, int& oHeight);

  const char* IsA() const override { return "QAXJomDescriptionPreviewFrame"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomDescriptionPreviewFrame() override;

private:
  void Build(int iWidth, int iHeight);
  void RemoveImage();
  void Show(QAXBaseUnknown* iImage);

  QAX2DImagePixelRep* _imageRep = nullptr; // one reference
  QAXNavigation2DViewer* _viewer = nullptr; // a child dialog
};
