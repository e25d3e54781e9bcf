// Helpers of the visualisation tests: an owner for counted images and small pictures to encode.
#pragma once

#include <memory>
#include <vector>

#include "QAXPixelImage.h"

namespace kelvory::test {

struct ReleaseRef {
  void operator()(QAXBaseUnknown* iObject) const {
    if (iObject)
      iObject->Release();
  }
};
template <class T> using Ref = std::unique_ptr<T, ReleaseRef>;

// A smooth picture, so that JPEG at quality 100 stays close to it.
inline Ref<QAXPixelImage> Gradient(int iWidth, int iHeight, int iFormat) {
  int octets = QAXPixelImage::GetPixelOctets(iFormat);
  std::vector<unsigned char> pixels((std::size_t)iWidth * iHeight * octets);
  for (int y = 0; y < iHeight; ++y)
    for (int x = 0; x < iWidth; ++x) {
      unsigned char* p = pixels.data() + ((std::size_t)y * iWidth + x) * octets;
      int v[4] = {40 + 8 * x, 60 + 6 * y, 120 + 3 * (x + y), 200};
      for (int c = 0; c < octets; ++c)
        p[c] = (unsigned char)(v[c] > 255 ? 255 : v[c]);
    }
  return Ref<QAXPixelImage>(QAXPixelImage::Create(iWidth, iHeight, iFormat, pixels.data()));
}

} // namespace kelvory::test
