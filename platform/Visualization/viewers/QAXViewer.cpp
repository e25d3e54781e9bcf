/*
 * Shows representations through a viewpoint, which holds one reference on each, and turns them
 * into a framing, a PNG file or snapshot lines. The model window links the plane to the picture:
 * Reframe computes it from the boxes, SetModelWindow stores it, and SaveImage and the description
 * read it through GetModelWindow. The set of live viewers lets an indicator that goes away be
 * cleared from any viewer still naming it, without knowing which. The manager is told when a
 * viewer goes.
 */
#include "QAXViewer.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "QAX2DIndicator.h"
#include "QAX2DViewer.h"
#include "QAXDlgContextualMenu.h"
#include "QAXNavigation2DViewer.h"
#include "QAXPNGCodec.h"
#include "QAXPixelImage.h"
#include "QAXRep.h"
#include "QAXViewerCanvas.h"
#include "QAXViewpoint.h"
#include "QAXVisManager.h"

QAXViewpoint::~QAXViewpoint() {
  // Clears the back pointers, so that an indicator destroyed later does not call RemoveIndicator
  // on a viewpoint that is gone.
  for (QAX2DIndicator* indicator : _indicators)
    indicator->ForgetViewpoint();
  for (QAXRep* rep : _reps)
    rep->Release();
}

void QAXViewpoint::RemoveIndicator(QAX2DIndicator* iIndicator) {
  for (auto it = _indicators.begin(); it != _indicators.end(); ++it)
    if (*it == iIndicator) {
      _indicators.erase(it);
      return;
    }
}

void QAXViewpoint::AddRep(QAXRep* iRep) {
  if (!iRep)
    return;
  // A representation is listed once with one reference, so one RemoveRep undoes any number of
  // AddRep calls.
  for (QAXRep* rep : _reps)
    if (rep == iRep)
      return;
  iRep->AddRef();
  _reps.push_back(iRep);
}

void QAXViewpoint::RemoveRep(QAXRep* iRep) {
  for (auto it = _reps.begin(); it != _reps.end(); ++it)
    if (*it == iRep) {
      _reps.erase(it);
      // Only after the erase, since this may delete the representation; one that is not listed is
      // left alone.
      iRep->Release();
      return;
    }
}

namespace {

std::set<QAXViewer*>& LiveViewers() {
  static auto* viewers = new std::set<QAXViewer*>; // never destroyed: viewers may go at exit
  return *viewers;
}

} // namespace

// Compares pointers and does not touch the indicator, so it can be called from the indicator's
// destructor.
void QAXViewer::ForgetIndicator(QAX2DIndicator* iIndicator) {
  for (QAXViewer* viewer : LiveViewers())
    if (viewer->_indicator == iIndicator)
      viewer->_indicator = nullptr;
}

QAXViewer::QAXViewer(QAXDialog* iFather, const QAXString& iName, long iStyle, int iWidth,
                     int iHeight)
    : QAXDialog(iFather, iName, iStyle), _width((float)iWidth), _height((float)iHeight),
      _viewpoint(std::make_unique<QAXViewpoint>(this)) {
  LiveViewers().insert(this);
}

QAXViewer::~QAXViewer() {
  // Out of the set first, so that ForgetIndicator cannot reach a viewer being destroyed. The
  // viewpoint is a member and goes after this body, releasing its representations once the manager
  // has been told.
  LiveViewers().erase(this);
  QAXVisManager::GetVisManager()->ForgetViewer(this);
}

void QAXViewer::GetGraphicSize(float& oWidth, float& oHeight) const {
  oWidth = _width;
  oHeight = _height;
}

void QAXViewer::SetGraphicSize(float iWidth, float iHeight) {
  _width = iWidth;
  _height = iHeight;
}

void QAXViewer::AddRep(QAXRep* iRep) {
  _viewpoint->AddRep(iRep);
}

void QAXViewer::RemoveRep(QAXRep* iRep) {
  _viewpoint->RemoveRep(iRep);
}

// Fits the window to what is shown now; representations added later do not move it. With nothing
// to measure the window stays as it was.
void QAXViewer::Reframe() {
  QAX2DBoundingBox box;
  for (QAXRep* rep : _viewpoint->GetReps())
    box.Add(rep->GetBoundingBox());
  if (box.IsEmpty())
    return;
  float x0 = box.GetXMin(), x1 = box.GetXMax(), y0 = box.GetYMin(), y1 = box.GetYMax();
  float w = x1 - x0, h = y1 - y0;
  // A point or a line has no extent in one direction at least; 1 avoids a division by zero and an
  // empty window.
  if (w <= 0.f)
    w = 1.f;
  if (h <= 0.f)
    h = 1.f;
  // Widened to the viewer's proportions, centred.
  if (_width > 0.f && _height > 0.f) {
    // Only the side that falls short grows, so all contents stay visible: a box 0..10 by 0..10 in
    // a 200 by 100 viewer has aspect 2, w becomes 20, and the window is x -5..15, y 0..10.
    const float aspect = _width / _height;
    if (w / h < aspect)
      w = h * aspect;
    else
      h = w / aspect;
  }
  const float cx = (x0 + x1) / 2.f, cy = (y0 + y1) / 2.f;
  SetModelWindow(cx - w / 2.f, cx + w / 2.f, cy - h / 2.f, cy + h / 2.f);
}

void QAXViewer::SetModelWindow(float iX0, float iX1, float iY0, float iY1) {
  // From now on the stored window is used, and a change of the graphic size no longer alters it.
  _framed = true;
  _x0 = iX0;
  _x1 = iX1;
  _y0 = iY0;
  _y1 = iY1;
}

void QAXViewer::GetModelWindow(float& oX0, float& oX1, float& oY0, float& oY1) const {
  // Never framed: one model unit per pixel, the origin at the lower-left corner.
  oX0 = _framed ? _x0 : 0.f;
  oX1 = _framed ? _x1 : _width;
  oY0 = _framed ? _y0 : 0.f;
  oY1 = _framed ? _y1 : _height;
}

// Takes and gives no reference: the previous indicator is handed back, possibly null, for the
// caller to restore or destroy.
QAX2DIndicator* QAXViewer::SetIndicator(QAX2DIndicator* iIndicator, int) {
  QAX2DIndicator* previous = _indicator;
  _indicator = iIndicator;
  return previous;
}

// Reuses the first menu found among the children, with whatever it already contains; a new one,
// with this viewer as father, is made when there is none.
QAXDlgContextualMenu* QAXViewer::GetContextualMenu() {
  for (QAXDialog* child : GetChildren())
    if (auto* menu = dynamic_cast<QAXDlgContextualMenu*>(child))
      return menu;
  return new QAXDlgContextualMenu(this, "CtxMenu", 0x20000);
}

HRESULT QAXViewer::SaveImage(const char* iFile) const {
  if (!iFile)
    return E_FAIL;
  const int w = (int)_width, h = (int)_height;
  // The product is taken in 64 bits, as 50000 x 50000 would already overflow an int; the check
  // comes before the canvas allocates its pixels.
  if (w <= 0 || h <= 0 || (long long)w * h > QAXPixelImage::MaxPixels)
    return E_FAIL;
  qax::visu::Canvas canvas(w, h);
  // The canvas needs its window before any Paint, which maps between model and pixels through it.
  GetModelWindow(canvas.x0, canvas.x1, canvas.y0, canvas.y1);
  // Later representations are painted over earlier ones; the identity means that top
  // representations are placed in the model by their own matrix alone.
  for (QAXRep* rep : _viewpoint->GetReps())
    rep->Paint(canvas, QAX3x3Matrix());
  QAXPixelImage* picture = QAXPixelImage::Create(w, h, QAXPixelImage::RGB, canvas.rgb.data());
  std::vector<unsigned char> octets;
  const bool encoded = picture && qax::visu::EncodePNG(*picture, octets);
  if (picture)
    picture->Release();
  // Encoding is finished before the file is opened, so a failure up to here leaves an existing
  // file untouched.
  if (!encoded)
    return E_FAIL;
  FILE* out = std::fopen(iFile, "wb");
  if (!out)
    return E_FAIL;
  const bool written = std::fwrite(octets.data(), 1, octets.size(), out) == octets.size();
  // The close comes first in the test so that it also happens after a short write; its result
  // counts because buffered octets may fail to reach the disk only then.
  return std::fclose(out) == 0 && written ? S_OK : E_FAIL;
}

// Answers for its own name and passes others up the base classes; a null name skips the comparison
// and goes up too.
int QAXViewer::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXViewer") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}

void QAXViewer::DescribeContents(std::string& ioLine) const {
  float x0, x1, y0, y1;
  // The window in effect, so a viewer never framed shows 0 to its width and 0 to its height.
  GetModelWindow(x0, x1, y0, y1);
  ioLine += " size=" + qax::visu::Numbers({_width, _height}) +
            " window=" + qax::visu::Numbers({x0, x1, y0, y1}) + " draws=" + std::to_string(_draws);
  if (!_graduated)
    ioLine += " flatBackground";
  if (_preselect)
    ioLine += " preselect";
}

// Top representations start at depth 0, in the order they were added; each adds its own children
// below itself.
void QAXViewer::DescribeRows(std::vector<std::string>& oLines) const {
  for (QAXRep* rep : _viewpoint->GetReps())
    rep->Describe(oLines, 0);
}

int QAX2DViewer::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAX2DViewer") == 0)
    return 1;
  return QAXViewer::IsAKindOf(iName);
}

// A null name becomes an empty one before it reaches the base, which takes a string object.
QAXNavigation2DViewer::QAXNavigation2DViewer(QAXDialog* iFather, const char* iName, long iStyle,
                                             int iWidth, int iHeight, int iOption)
    : QAX2DViewer(iFather, iName ? iName : "", iStyle, iWidth, iHeight), _option(iOption) {}

int QAXNavigation2DViewer::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXNavigation2DViewer") == 0)
    return 1;
  return QAX2DViewer::IsAKindOf(iName);
}
