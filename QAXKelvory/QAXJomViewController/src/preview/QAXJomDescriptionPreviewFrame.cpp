/*
 * Keeps at most one picture in a 2D viewer that fills the frame. Both update methods first remove
 * the current image, then Show wraps the new one in a representation and adds it to the viewer.
 * For a description, the picture is first asked of its QAXICatalogVisu interface.
 */
#include "QAXJomDescriptionPreviewFrame.h"

#include <cstring>

#include "QAX2DImagePixelRep.h"
#include "QAXICatalogVisu.h"
#include "QAXJomSettings.h"
#include "QAXKelvoryRegistration.h"
#include "QAXNavigation2DViewer.h"
#include "QAXPixelImage.h"

QAXKelvoryClassWithoutCreation(QAXJomDescriptionPreviewFrame, 1, QAXDlgFrame, "QAXNull");

namespace {
// These sizes serve the shorter constructor and also the size answered when there is no viewer.
const int kDefaultWidth = 130;
const int kDefaultHeight = 110;
} // namespace

QAXJomDescriptionPreviewFrame::QAXJomDescriptionPreviewFrame(QAXDlgFrame* iFather,
                                                             const QAXString& iName, int iWidth,
                                                             int iHeight,
                                                             unsigned long long iStyle)
    : QAXDlgFrame(iFather, iName, (long)iStyle) {
  Build(iWidth, iHeight);
}

QAXJomDescriptionPreviewFrame::QAXJomDescriptionPreviewFrame(QAXDlgFrame* iFather,
                                                             const QAXString& iName,
                                                             unsigned long long iStyle)
    : QAXDlgFrame(iFather, iName, (long)iStyle) {
  Build(kDefaultWidth, kDefaultHeight);
}

QAXJomDescriptionPreviewFrame::~QAXJomDescriptionPreviewFrame() {
  // The viewer goes with the dialog tree; the image too, once nothing shows it.
  if (_imageRep)
    _imageRep->Release();
  _imageRep = nullptr;
  _viewer = nullptr;
}

void QAXJomDescriptionPreviewFrame::Build(int iWidth, int iHeight) {
  _viewer = new QAXNavigation2DViewer(this, "PixelImageFrame", 0x80000, iWidth, iHeight, 8);
  _viewer->SetGraduatedBackground(0);
  // Attached on four sides, the viewer follows the frame when it is resized.
  Attach4Sides(_viewer);
}

// The representation leaves the viewer before it is destroyed, and the null pointer then marks
// that no image is shown. Nothing is redrawn here; that is left to the callers.
void QAXJomDescriptionPreviewFrame::RemoveImage() {
  if (!_viewer || !_imageRep)
    return;
  _viewer->RemoveRep(_imageRep);
  _imageRep->Destroy();
  _imageRep = nullptr;
}

// Callers must run RemoveImage first, because _imageRep is overwritten without a look at its old
// value. Null and objects that are not pixel images fail the cast and add nothing.
void QAXJomDescriptionPreviewFrame::Show(QAXBaseUnknown* iImage) {
  auto* image = dynamic_cast<QAXPixelImage*>(iImage);
  if (!_viewer || !image)
    return;
  const float origin[2] = {0.f, 0.f};
  _imageRep = new QAX2DImagePixelRep(origin, image, 2, 0, 0, 0);
  _viewer->AddRep(_imageRep);
  _viewer->Draw();
  _viewer->Reframe();
}

void QAXJomDescriptionPreviewFrame::UpdatePixelIconViewer(
    const QAXICatalogDescription_var& iDescription) {
  RemoveImage();
  if (!iDescription) {
    if (_viewer)
      _viewer->Draw();
    return;
  }
  QAXICatalogVisu_var visu(iDescription);
  if (!visu)
    return;
  QAXJomSettings* settings = QAXJomSettings::GetJomSettings(0);
  // Without settings the mode counts as 0. Any nonzero mode is passed on as 1.
  const int minimize = settings ? settings->GetMinimizeDocumentAccessMode() : 0;
  QAXPixelImage* image = visu->GetPixelImage(minimize ? 1 : 0);
  if (!image)
    return;
  Show(image);
  // The reference received from GetPixelImage is given back here; the other overload leaves its
  // caller's image alone.
  image->Release();
}

void QAXJomDescriptionPreviewFrame::UpdatePixelIconViewer(QAXBaseUnknown* iImage) {
  RemoveImage();
  Show(iImage);
}

// A repeated call does nothing, as RemoveImage returns when no image is held.
void QAXJomDescriptionPreviewFrame::Clean() {
  RemoveImage();
}

void QAXJomDescriptionPreviewFrame::GetPreviewViewerSize(int& oWidth, int& oHeight) {
  if (!_viewer) {
    oWidth = kDefaultWidth;
    oHeight = kDefaultHeight;
    return;
  }
  float width = 0.f, height = 0.f;
  _viewer->GetGraphicSize(width, height);
  // The conversion drops the fraction: a width of 129.9 is answered as 129.
  oWidth = (int)width;
  oHeight = (int)height;
}

int QAXJomDescriptionPreviewFrame::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXJomDescriptionPreviewFrame") == 0)
    return 1;
  return QAXDlgFrame::IsAKindOf(iName);
}
