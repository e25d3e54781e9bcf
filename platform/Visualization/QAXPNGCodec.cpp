/*
 * Converts between pixel images and PNG octets in memory through libpng's simplified png_image
 * interface. Encoding runs the writer twice, once to learn the size and once to fill the buffer.
 * Decoding reads the header, checks the size, settles the format and only then decodes into a
 * newly created image.
 */
#include "QAXPNGCodec.h"

#include <cstring>

#include <png.h>

#include "QAXPixelImage.h"

namespace qax::visu {

namespace {

png_uint_32 PNGFormat(int iFormat) {
  switch (iFormat) {
  case QAXPixelImage::Grey:
    return PNG_FORMAT_GRAY;
  case QAXPixelImage::RGBA:
    return PNG_FORMAT_RGBA;
  default:
    return PNG_FORMAT_RGB;
  }
}

} // namespace

bool EncodePNG(const QAXPixelImage& iImage, std::vector<unsigned char>& oOctets) {
  oOctets.clear();
  int width = 0, height = 0;
  iImage.GetSize(width, height);
  if (width <= 0 || height <= 0)
    return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = (png_uint_32)width;
  image.height = (png_uint_32)height;
  image.format = PNGFormat(iImage.GetFormat());
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, iImage.GetPixels(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  oOctets.resize(size);
  if (!png_image_write_to_memory(&image, oOctets.data(), &size, 0, iImage.GetPixels(), 0,
                                 nullptr)) {
    png_image_free(&image);
    oOctets.clear();
    return false;
  }
  // The second call takes size as the capacity and sets it to the octets written, so the buffer is
  // cut to that.
  oOctets.resize(size);
  return true;
}

QAXPixelImage* DecodePNG(const unsigned char* iOctets, std::size_t iLength, int iFormat) {
  if (!iOctets || iLength == 0)
    return nullptr;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, iOctets, iLength)) {
    png_image_free(&image);
    return nullptr;
  }
  // Checked from the header alone, before pixel memory is taken. The cast matters: 65536 x 65536
  // would wrap to 0 in 32 bits.
  if ((long long)image.width * image.height > QAXPixelImage::MaxPixels) {
    png_image_free(&image);
    return nullptr;
  }
  int format = iFormat;
  if (!format)
    format = (image.format & PNG_FORMAT_FLAG_ALPHA) ? QAXPixelImage::RGBA : QAXPixelImage::RGB;
  image.format = PNGFormat(format);
  QAXPixelImage* out = QAXPixelImage::Create((int)image.width, (int)image.height, format, nullptr);
  if (!out) {
    png_image_free(&image);
    return nullptr;
  }
  // With no background given, libpng composes transparent pixels over what the buffer holds when
  // the output has no alpha; Create has zeroed it, so they blend into black.
  if (!png_image_finish_read(&image, nullptr, out->GetPixels(), 0, nullptr)) {
    png_image_free(&image);
    out->Release();
    return nullptr;
  }
  png_image_free(&image);
  return out;
}

} // namespace qax::visu
