/*
 * Implements the representations that a viewer measures, describes and paints as a tree. QAX2DRep
 * fixes the walk: its box goes through its own matrix, and its description is one line followed by
 * the lines of its children, one level deeper. A bag passes the product of the matrices down to
 * its children in order, and a pixel image blends itself into the canvas. What a representation is
 * given to hold gets a reference, released when it is removed or when the holder goes.
 */
#include <algorithm>
#include <cmath>

#include "QAX2DBagRep.h"
#include "QAX2DCustomRep.h"
#include "QAX2DImagePixelRep.h"
#include "QAXDlgSnapshot.h"
#include "QAXPixelImage.h"
#include "QAXViewerCanvas.h"
#include "QAXVisManager.h"

using qax::visu::Numbers;

namespace {

std::string Indent(int iDepth) {
  // A negative depth counts as 0, as the cast would turn it into a huge length; depth 2 gives four
  // spaces.
  return std::string((std::size_t)std::max(iDepth, 0) * 2, ' ');
}

std::string MatrixText(const QAX3x3Matrix& iMatrix) {
  return Numbers({iMatrix.GetA(), iMatrix.GetB(), iMatrix.GetC(), iMatrix.GetD(), iMatrix.GetTx(),
                  iMatrix.GetTy()});
}

} // namespace

// Whoever gives up the last reference, the manager is told here, also for representations that
// were not dropped through QAXExtIVisu.
QAXRep::~QAXRep() {
  QAXVisManager::GetVisManager()->ForgetRep(this);
}

QAX2DBoundingBox QAX2DRep::GetBoundingBox() const {
  // The bounding element is in own coordinates like the contents' box, so it takes the same matrix
  // to reach the father's.
  if (_bounding)
    return _bounding->Transformed(_matrix);
  return GetContentsBox().Transformed(_matrix);
}

void QAX2DRep::Describe(std::vector<std::string>& oLines, int iDepth) const {
  std::string line = Indent(iDepth) + IsA() + " matrix=" + MatrixText(_matrix);
  line += DescribeContents();
  oLines.push_back(line);
  DescribeChildren(oLines, iDepth + 1);
}

QAX2DBagRep::~QAX2DBagRep() {
  for (QAX2DRep* child : _children)
    child->Release();
}

void QAX2DBagRep::AddChild(QAX2DRep* iChild) {
  // A child is held once, with one reference, so a single RemoveChild takes it out whatever the
  // number of AddChild calls.
  if (!iChild || std::find(_children.begin(), _children.end(), iChild) != _children.end())
    return;
  iChild->AddRef();
  _children.push_back(iChild);
}

void QAX2DBagRep::RemoveChild(QAX2DRep* iChild) {
  auto found = std::find(_children.begin(), _children.end(), iChild);
  if (found == _children.end())
    return;
  _children.erase(found);
  // Released after the erase, since this may delete the child; only a child found in the list gets
  // here, so no foreign reference is given up.
  iChild->Release();
}

void QAX2DBagRep::Paint(qax::visu::Canvas& ioCanvas, const QAX3x3Matrix& iParent) const {
  // The own matrix applies first and the father's after it, so the children receive a map straight
  // to the model.
  const QAX3x3Matrix mine = iParent * GetMatrix();
  for (QAX2DRep* child : _children)
    child->Paint(ioCanvas, mine);
}

QAX2DBoundingBox QAX2DBagRep::GetContentsBox() const {
  QAX2DBoundingBox box;
  // Each child's box already has the child's matrix applied; the bag's own is applied by
  // QAX2DRep::GetBoundingBox.
  for (QAX2DRep* child : _children)
    box.Add(child->GetBoundingBox());
  return box;
}

std::string QAX2DBagRep::DescribeContents() const {
  std::string out;
  // The initial -1 means not set; a negative value is left out of the line.
  if (_color >= 0)
    out += " color=" + std::to_string(_color);
  if (_thickness >= 0)
    out += " thickness=" + std::to_string(_thickness);
  return out;
}

void QAX2DBagRep::DescribeChildren(std::vector<std::string>& oLines, int iDepth) const {
  for (QAX2DRep* child : _children)
    child->Describe(oLines, iDepth);
}

QAX2DCustomRep::QAX2DCustomRep(QAXGraphicPrimitive* iPrimitive,
                               const QAXGraphicAttributeSet& iAttributes) {
  AddGP(iPrimitive, iAttributes);
}

QAX2DCustomRep::~QAX2DCustomRep() {
  for (QAXGraphicPrimitive* primitive : _primitives)
    primitive->Release();
}

void QAX2DCustomRep::AddGP(QAXGraphicPrimitive* iPrimitive,
                           const QAXGraphicAttributeSet& iAttributes) {
  if (!iPrimitive)
    return;
  // Unlike a bag, the same primitive may be added twice and then holds two references, matching
  // the one Release per entry in the destructor.
  iPrimitive->AddRef();
  _primitives.push_back(iPrimitive);
  // Grows in step with _primitives, so that an index names a primitive and its attributes in both
  // lists.
  _attributes.push_back(iAttributes);
}

QAX2DBoundingBox QAX2DCustomRep::GetContentsBox() const {
  QAX2DBoundingBox box;
  for (QAXGraphicPrimitive* primitive : _primitives)
    box.Add(primitive->GetBoundingBox());
  return box;
}

std::string QAX2DCustomRep::DescribeContents() const {
  char words[64];
  std::string out;
  for (const QAXGraphicAttributeSet& set : _attributes) {
    std::snprintf(words, sizeof words, " attributes=(0x%08X,0x%08X)", set.GetFirst(),
                  set.GetSecond());
    out += words;
  }
  return out;
}

void QAX2DCustomRep::DescribeChildren(std::vector<std::string>& oLines, int iDepth) const {
  for (QAXGraphicPrimitive* primitive : _primitives)
    oLines.push_back(Indent(iDepth) + primitive->Describe());
}

QAX2DImagePixelRep::QAX2DImagePixelRep(const float iPosition[2], QAXPixelImage* iImage, int iMode,
                                       int iArg1, int iArg2, int iArg3)
    : _position{iPosition[0], iPosition[1]}, _image(iImage),
      _mode(iMode), _args{iArg1, iArg2, iArg3} {
  if (_image)
    _image->AddRef();
}

QAX2DImagePixelRep::~QAX2DImagePixelRep() {
  if (_image)
    _image->Release();
}

// Without an image the size stays 0 by 0 and the box shrinks to the position point, which is not
// an empty box.
QAX2DBoundingBox QAX2DImagePixelRep::GetContentsBox() const {
  int w = 0, h = 0;
  if (_image)
    _image->GetSize(w, h);
  return QAX2DBoundingBox(_position[0], _position[1], _position[0] + w, _position[1] + h);
}

std::string QAX2DImagePixelRep::DescribeContents() const {
  std::string out =
      " position=" + Numbers({_position[0], _position[1]}) + " mode=" + std::to_string(_mode);
  if (!_image)
    return out + " image=none";
  int w = 0, h = 0;
  _image->GetSize(w, h);
  return out + " image=" + std::to_string(w) + "x" + std::to_string(h) +
         " tag=" + QAXDlgSnapshot::Quote(_image->GetSourceTag().ToUTF8());
}

// Walks the canvas pixels rather than the image's, so that an enlarged or turned image leaves no
// holes: each canvas pixel takes the nearest image pixel under its centre.
void QAX2DImagePixelRep::Paint(qax::visu::Canvas& ioCanvas, const QAX3x3Matrix& iParent) const {
  if (!_image)
    return;
  int w = 0, h = 0;
  _image->GetSize(w, h);
  if (w <= 0 || h <= 0)
    return;
  // The conversion to four octets per pixel is done on a copy, leaving the held image in its own
  // format; every exit from here on must release the copy.
  QAXPixelImage* rgba = _image->Duplicate();
  if (!rgba)
    return;
  rgba->ChangeFormat(QAXPixelImage::RGBA);
  const QAX3x3Matrix toModel = iParent * GetMatrix();
  // The pixels the image covers, then each one sampled back through the inverse map.
  QAX2DBoundingBox model =
      QAX2DBoundingBox(_position[0], _position[1], _position[0] + w, _position[1] + h)
          .Transformed(toModel);
  float c0 = 0, r0 = 0, c1 = 0, r1 = 0;
  ioCanvas.ToPixel(model.GetXMin(), model.GetYMax(), c0, r0);
  ioCanvas.ToPixel(model.GetXMax(), model.GetYMin(), c1, r1);
  // The determinant of the linear part; 0 means the image is flattened to a line or a point and
  // there is no inverse to sample through.
  const float det = toModel.GetA() * toModel.GetD() - toModel.GetB() * toModel.GetC();
  if (det == 0.f) {
    rgba->Release();
    return;
  }
  // The range is rounded outwards and cut to the canvas, which keeps the writes below inside its
  // buffer; an image wholly outside gives an empty loop.
  const int colFrom = std::max(0, (int)std::floor(std::min(c0, c1)));
  const int colTo = std::min(ioCanvas.width, (int)std::ceil(std::max(c0, c1)));
  const int rowFrom = std::max(0, (int)std::floor(std::min(r0, r1)));
  const int rowTo = std::min(ioCanvas.height, (int)std::ceil(std::max(r0, r1)));
  const unsigned char* pixels = rgba->GetPixels();
  for (int row = rowFrom; row < rowTo; ++row)
    for (int col = colFrom; col < colTo; ++col) {
      float x = 0, y = 0;
      // The half puts the sample at the centre of the pixel.
      ioCanvas.ToModel(col + 0.5f, row + 0.5f, x, y);
      // The shift is undone first, then the linear part through its inverse, and last the
      // position, which leaves u and v in image pixels from the lower-left corner.
      x -= toModel.GetTx();
      y -= toModel.GetTy();
      const float u = (toModel.GetD() * x - toModel.GetC() * y) / det - _position[0];
      const float v = (-toModel.GetB() * x + toModel.GetA() * y) / det - _position[1];
      // The box of a turned image also covers pixels outside the image itself; those keep what was
      // drawn before.
      if (u < 0 || v < 0 || u >= w || v >= h)
        continue;
      const int sx = std::min(w - 1, (int)u);
      // With h = 4, v = 0.5 lies in the bottom row, and 4 - 1 - 0 gives row 3.
      const int sy = std::min(h - 1, h - 1 - (int)v); // image rows go top to bottom
      const unsigned char* s = pixels + ((std::size_t)sy * w + sx) * 4;
      unsigned char* d = ioCanvas.rgb.data() + ((std::size_t)row * ioCanvas.width + col) * 3;
      // Blends by the alpha octet, the 127 rounding to nearest: 200 at alpha 128 over 100 gives
      // (25600 + 12700 + 127) / 255 = 150.
      for (int k = 0; k < 3; ++k)
        d[k] = (unsigned char)((s[k] * s[3] + d[k] * (255 - s[3]) + 127) / 255);
    }
  rgba->Release();
}
