/*
 * Creates pictures in memory, copies them and converts them between grey, RGB and RGBA. Create
 * checks format and size before it allocates, and Duplicate goes through it as well. The other
 * methods rely on _pixels holding exactly width x height x octets per pixel, which ChangeFormat
 * keeps true by replacing pixels and format together.
 */
#include "QAXPixelImage.h"

#include <cstring>

namespace {

unsigned char Luminance(const unsigned char* iRGB) {
  // The weights add up to 1000 and the 500 rounds to nearest: white gives 255500 / 1000 = 255,
  // pure red 76745 / 1000 = 76.
  return (unsigned char)((299 * iRGB[0] + 587 * iRGB[1] + 114 * iRGB[2] + 500) / 1000);
}

} // namespace

int QAXPixelImage::GetPixelOctets(int iFormat) {
  switch (iFormat) {
  case Grey:
    return 1;
  case RGB:
    return 3;
  case RGBA:
    return 4;
  default:
    return 0;
  }
}

QAXPixelImage* QAXPixelImage::Create(int iWidth, int iHeight, int iFormat,
                                     const unsigned char* iPixels) {
  int octets = GetPixelOctets(iFormat);
  // The product is taken in 64 bits, as 46341 x 46341 already overflows an int. A width or height
  // of 0 passes and makes an empty image.
  if (!octets || iWidth < 0 || iHeight < 0 ||
      (long long)iWidth * iHeight > QAXPixelImage::MaxPixels)
    return nullptr;
  auto* image = new QAXPixelImage;
  image->_width = iWidth;
  image->_height = iHeight;
  image->_format = iFormat;
  std::size_t length = (std::size_t)iWidth * iHeight * octets;
  if (iPixels) {
    image->_pixels.assign(iPixels, iPixels + length);
  } else {
    image->_pixels.assign(length, 0);
    if (iFormat == RGBA)
      for (std::size_t i = 3; i < length; i += 4)
        image->_pixels[i] = 255;
  }
  return image;
}

void QAXPixelImage::GetSize(int& oWidth, int& oHeight) const {
  oWidth = _width;
  oHeight = _height;
}

int QAXPixelImage::ChangeFormat(int iFormat) {
  int to = GetPixelOctets(iFormat);
  if (!to)
    return 1;
  if (iFormat == _format)
    return 0;
  int from = GetPixelOctets(_format);
  std::size_t count = (std::size_t)_width * _height;
  std::vector<unsigned char> out(count * to);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char* s = _pixels.data() + i * from;
    unsigned char* d = out.data() + i * to;
    // A grey source gives three equal channels; a colour source overwrites them just below.
    unsigned char rgb[3] = {s[0], s[0], s[0]};
    if (from >= 3)
      std::memcpy(rgb, s, 3);
    if (to == 1) {
      d[0] = from == 1 ? s[0] : Luminance(rgb);
    } else {
      std::memcpy(d, rgb, 3);
      if (to == 4)
        d[3] = from == 4 ? s[3] : 255;
    }
  }
  // The swap replaces the buffer, so pointers taken from GetPixels before the conversion are no
  // longer valid.
  _pixels.swap(out);
  _format = iFormat;
  return 0;
}

QAXPixelImage* QAXPixelImage::Duplicate() const {
  QAXPixelImage* copy = Create(_width, _height, _format, _pixels.data());
  if (!copy)
    return nullptr;
  CopyAttributesTo(*copy);
  return copy;
}

void QAXPixelImage::CopyAttributesTo(QAXPixelImage& oImage) const {
  oImage._readOnly = _readOnly;
  oImage._xPixelSize = _xPixelSize;
  oImage._yPixelSize = _yPixelSize;
  oImage._sourceTag = _sourceTag;
}

int QAXPixelImage::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXPixelImage") == 0)
    return 1;
  return QAXBaseUnknown::IsAKindOf(iName);
}
