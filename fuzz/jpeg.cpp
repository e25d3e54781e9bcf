// The JPEG decoder and the image stream reader on hostile octets: either refuses or gives an
// image whose pixels fill its size, which then encodes and decodes again to the same size.
#include <cstddef>
#include <cstdint>

#include "QAXJPEGPixelImage.h"
#include "QAXPixelImage.h"
#include "QAXStreamer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  if (iSize > (1u << 20))
    return 0;
  QAXPixelImage* image = ReadMemoryJPEGPixelImage(iData, (int)iSize, 1);
  if (image) {
    int w = 0, h = 0;
    image->GetSize(w, h);
    if (image->GetFormat() != QAXPixelImage::RGB || image->GetPixelsLength() != w * h * 3)
      __builtin_trap();
    unsigned char* buffer = nullptr;
    int length = 0;
    if (w * h <= 4096 && SUCCEEDED(WriteToMemoryJPEGPixelImage(image, buffer, length, 50, 0))) {
      QAXPixelImage* again = ReadMemoryJPEGPixelImage(buffer, length, 0);
      int w2 = 0, h2 = 0;
      if (!again)
        __builtin_trap();
      again->GetSize(w2, h2);
      if (w2 != w || h2 != h)
        __builtin_trap();
      again->Release();
      delete[] buffer;
    }
    image->Release();
  }
  QAXStreamer streamer;
  streamer.SetBytes(iData, (int)iSize);
  if (QAXPixelImage* streamed = QAXPixelImage::Unstream(streamer))
    streamed->Release();
  return 0;
}
