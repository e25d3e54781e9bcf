/*
 * Converts pixel images to and from JPEG octets in memory through libjpeg. Each public function
 * checks its arguments, fills a job struct and hands it to Encode or Decode, which run the library
 * under a setjmp so that a fatal library error comes back as false. The job and the pixel vector
 * live in the public functions, outside the frame that longjmp returns to.
 */
#include "QAXJPEGPixelImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "QAXPixelImage.h"

namespace {

// The library reports a fatal error by calling error_exit, which must not return: it jumps back
// to the setjmp of the call in progress. Warnings (truncated or damaged data that the library
// would patch over) are counted so that such input is refused as well.
struct ErrorTrap {
  // Must stay the first member: the library knows only this part, and the callbacks cast its
  // address back to the whole ErrorTrap.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  int warnings = 0;
};

[[noreturn]] void OnError(j_common_ptr iInfo) {
  std::longjmp(reinterpret_cast<ErrorTrap*>(iInfo->err)->jump, 1);
}

void OnMessage(j_common_ptr iInfo, int iLevel) {
  // Negative levels are warnings; zero and above are trace messages, ignored here.
  if (iLevel < 0)
    ++reinterpret_cast<ErrorTrap*>(iInfo->err)->warnings;
}

void Silent(j_common_ptr) {}

void InitTrap(ErrorTrap& ioTrap) {
  jpeg_std_error(&ioTrap.manager);
  ioTrap.manager.error_exit = OnError;
  ioTrap.manager.emit_message = OnMessage;
  ioTrap.manager.output_message = Silent;
}

struct EncodeJob {
  const unsigned char* pixels;
  int width, height, components, quality;
  unsigned char* out = nullptr; // from the library's malloc
  unsigned long outLength = 0;
};

// Only trivially destructible locals live in the functions that call setjmp.
bool Encode(EncodeJob* ioJob) {
  jpeg_compress_struct info;
  ErrorTrap trap;
  InitTrap(trap);
  info.err = &trap.manager;
  // Zero on the first pass; a library error returns here a second time with 1, and destroying the
  // half-used object frees the library's working memory.
  if (setjmp(trap.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &ioJob->out, &ioJob->outLength);
  info.image_width = (JDIMENSION)ioJob->width;
  info.image_height = (JDIMENSION)ioJob->height;
  info.input_components = ioJob->components;
  info.in_color_space = ioJob->components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on in_color_space and also reset the quality, so this call sits between
  // the two.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, ioJob->quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // Rows are packed without padding: an RGB image 5 pixels wide has a stride of 15, so row 2
  // starts at octet 30.
  std::size_t stride = (std::size_t)ioJob->width * ioJob->components;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(ioJob->pixels + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

struct DecodeJob {
  const unsigned char* in;
  unsigned long inLength;
  int width = 0, height = 0;
  std::vector<unsigned char>* pixels;
};

bool Decode(DecodeJob* ioJob) {
  jpeg_decompress_struct info;
  ErrorTrap trap;
  InitTrap(trap);
  info.err = &trap.manager;
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, ioJob->in, ioJob->inLength);
  // The size is judged from the header alone, before the pixel buffer is allocated, and the
  // product is taken as long long so that it cannot wrap.
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      (long long)info.image_width * info.image_height > QAXPixelImage::MaxPixels) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  ioJob->width = (int)info.output_width;
  ioJob->height = (int)info.output_height;
  std::size_t stride = (std::size_t)info.output_width * 3;
  ioJob->pixels->resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = ioJob->pixels->data() + info.output_scanline * stride;
    // No line delivered means no progress: leaving keeps the loop from spinning, and complete then
    // comes out false.
    if (jpeg_read_scanlines(&info, &row, 1) != 1)
      break;
  }
  bool complete = info.output_scanline == info.output_height;
  // Finishing before every line is read is itself a fatal library error.
  if (complete)
    jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // The count is looked at after finishing, which reads on to the end marker and may still warn.
  return complete && trap.warnings == 0;
}

} // namespace

HRESULT WriteToMemoryJPEGPixelImage(QAXPixelImage* iImage, unsigned char*& oBuffer, int& oLength,
                                    int iQuality, int) {
  oBuffer = nullptr;
  oLength = 0;
  if (!iImage)
    return E_FAIL;
  int format = iImage->GetFormat();
  int width = 0, height = 0;
  iImage->GetSize(width, height);
  if ((format != QAXPixelImage::Grey && format != QAXPixelImage::RGB) || width <= 0 || height <= 0)
    return E_FAIL;
  EncodeJob job{iImage->GetPixels(), width, height, format == QAXPixelImage::Grey ? 1 : 3,
                iQuality < 1 ? 1 : (iQuality > 100 ? 100 : iQuality)};
  bool ok = Encode(&job);
  if (ok && job.outLength > 0 && job.outLength <= 0x7fffffffUL) {
    // The library's buffer comes from malloc while the caller frees with delete[], hence the copy.
    oBuffer = new unsigned char[job.outLength];
    std::memcpy(oBuffer, job.out, job.outLength);
    oLength = (int)job.outLength;
  }
  std::free(job.out);
  return oBuffer ? S_OK : E_FAIL;
}

QAXPixelImage* ReadMemoryJPEGPixelImage(const unsigned char* iBuffer, int iLength, int iReadOnly) {
  if (!iBuffer || iLength <= 0)
    return nullptr;
  std::vector<unsigned char> pixels;
  DecodeJob job{iBuffer, (unsigned long)iLength, 0, 0, &pixels};
  if (!Decode(&job))
    return nullptr;
  QAXPixelImage* image =
      QAXPixelImage::Create(job.width, job.height, QAXPixelImage::RGB, pixels.data());
  if (image)
    image->SetReadOnly(iReadOnly);
  return image;
}
