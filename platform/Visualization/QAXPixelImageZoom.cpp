/*
 * Makes resized copies of an image by nearest-pixel sampling. Stretching samples straight into the
 * new image, while mode 2 works on an RGBA duplicate and fills a centred rectangle of a cleared
 * target.
 */
#include <algorithm>
#include <cmath>

#include "QAXPixelImage.h"

namespace {

// Nearest source pixel of each target pixel's centre, from (iX0, iY0) over iW x iH target pixels.
void Sample(const QAXPixelImage& iFrom, QAXPixelImage& ioTo, int iX0, int iY0, int iW, int iH) {
  int sw = 0, sh = 0, tw = 0, th = 0;
  iFrom.GetSize(sw, sh);
  ioTo.GetSize(tw, th);
  // One octet count serves both images, so they must share a format.
  int octets = QAXPixelImage::GetPixelOctets(ioTo.GetFormat());
  for (int y = 0; y < iH; ++y) {
    // Taking the centre of each target row, 4 source rows shrunk to 2 give 1 * 4 / 4 = 1 and 3 * 4
    // / 4 = 3.
    int sy = std::min(sh - 1, (int)(((long long)y * 2 + 1) * sh / (2LL * iH)));
    for (int x = 0; x < iW; ++x) {
      int sx = std::min(sw - 1, (int)(((long long)x * 2 + 1) * sw / (2LL * iW)));
      const unsigned char* s = iFrom.GetPixels() + ((std::size_t)sy * sw + sx) * octets;
      unsigned char* d = ioTo.GetPixels() + ((std::size_t)(iY0 + y) * tw + iX0 + x) * octets;
      std::copy(s, s + octets, d);
    }
  }
}

} // namespace

QAXPixelImage* QAXPixelImage::CreateZoomedImage(int iWidth, int iHeight, int iMode) const {
  if (_width <= 0 || _height <= 0 || iWidth <= 0 || iHeight <= 0)
    return nullptr;
  if (iMode != 2) {
    QAXPixelImage* out = Create(iWidth, iHeight, _format);
    if (!out)
      return nullptr;
    Sample(*this, *out, 0, 0, iWidth, iHeight);
    CopyAttributesTo(*out);
    return out;
  }
  QAXPixelImage* source = Duplicate();
  QAXPixelImage* out = Create(iWidth, iHeight, RGBA);
  if (!source || !out) {
    if (source)
      source->Release();
    if (out)
      out->Release();
    return nullptr;
  }
  source->ChangeFormat(RGBA);
  // Create made the target opaque; zeroing it leaves the margins transparent.
  std::fill(out->_pixels.begin(), out->_pixels.end(), 0);
  double scale = std::min((double)iWidth / _width, (double)iHeight / _height);
  // A 200 x 100 image in 100 x 100 becomes 100 x 50, placed 25 rows down. The lower bound keeps a
  // very thin picture at least one pixel thick.
  int w = std::clamp((int)std::lround(_width * scale), 1, iWidth);
  int h = std::clamp((int)std::lround(_height * scale), 1, iHeight);
  Sample(*source, *out, (iWidth - w) / 2, (iHeight - h) / 2, w, h);
  source->Release();
  CopyAttributesTo(*out);
  return out;
}
