/*
 * Writes encoded pictures into a temporary directory and reads them back with CreateFromFile. The
 * inputs are made in memory by the JPEG and PNG encoders, so size, format and pixels are known
 * beforehand. Pictures that are damaged, absent or of another kind must give null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KelvoryTestSupport.h"
#include "QAXJPEGPixelImage.h"
#include "QAXPNGCodec.h"
#include "VisualizationTestSupport.h"

using kelvory::test::Gradient;
using kelvory::test::Ref;
using kelvory::test::TempDir;
using kelvory::test::WriteFile;

namespace {

// The writer allocates the buffer and leaves it to the caller, so it is copied by length, zero
// octets included, before delete[].
std::string JPEGOf(QAXPixelImage* iImage) {
  unsigned char* buffer = nullptr;
  int length = 0;
  EXPECT_EQ(S_OK, WriteToMemoryJPEGPixelImage(iImage, buffer, length, 90, 0));
  std::string out((const char*)buffer, length);
  delete[] buffer;
  return out;
}

// The string serves as an octet container; the iterator range keeps zeros inside the PNG.
std::string PNGOf(QAXPixelImage* iImage) {
  std::vector<unsigned char> octets;
  EXPECT_TRUE(qax::visu::EncodePNG(*iImage, octets));
  return std::string(octets.begin(), octets.end());
}

// The content decides how a file is decoded: JPEG data named .png still loads. Grey pictures come
// back as RGB, while RGBA keeps its alpha channel.
TEST(PixelImageFile, ReadsPicturesByTheirSignature) {
  TempDir dir;
  struct Row {
    const char* file;
    std::string content;
    int format;
  } rows[] = {
      {"a.jpg", JPEGOf(Gradient(6, 4, QAXPixelImage::RGB).get()), QAXPixelImage::RGB},
      {"grey.jpg", JPEGOf(Gradient(6, 4, QAXPixelImage::Grey).get()), QAXPixelImage::RGB},
      {"b.png", PNGOf(Gradient(6, 4, QAXPixelImage::RGB).get()), QAXPixelImage::RGB},
      {"grey.png", PNGOf(Gradient(6, 4, QAXPixelImage::Grey).get()), QAXPixelImage::RGB},
      {"alpha.png", PNGOf(Gradient(6, 4, QAXPixelImage::RGBA).get()), QAXPixelImage::RGBA},
      {"named-wrongly.png", JPEGOf(Gradient(6, 4, QAXPixelImage::RGB).get()), QAXPixelImage::RGB},
  };
  for (const Row& r : rows) {
    std::string path = dir.File(r.file);
    WriteFile(path, r.content);
    // Both values of the read-only flag must load the same picture and be reported back unchanged.
    for (int readOnly : {0, 1}) {
      Ref<QAXPixelImage> image(QAXPixelImage::CreateFromFile(path.c_str(), readOnly));
      ASSERT_TRUE(image) << r.file;
      int w = 0, h = 0;
      image->GetSize(w, h);
      EXPECT_EQ(6, w) << r.file;
      EXPECT_EQ(4, h) << r.file;
      EXPECT_EQ(r.format, image->GetFormat()) << r.file;
      EXPECT_EQ(readOnly, image->GetReadOnly()) << r.file;
      // A loaded image carries the path it was read from as its source tag.
      EXPECT_EQ(path, image->GetSourceTag().ToUTF8()) << r.file;
    }
  }
}

TEST(PixelImageFile, PngKeepsThePixels) {
  TempDir dir;
  Ref<QAXPixelImage> image = Gradient(5, 3, QAXPixelImage::RGBA);
  WriteFile(dir.File("p.png"), PNGOf(image.get()));
  Ref<QAXPixelImage> back(QAXPixelImage::CreateFromFile(dir.File("p.png").c_str(), 1));
  ASSERT_TRUE(back);
  // 5 x 3 pixels of 4 octets make 60. PNG is lossless, so they are compared exactly, unlike the
  // JPEG rows, which check only size and format.
  EXPECT_EQ(std::vector<unsigned char>(image->GetPixels(), image->GetPixels() + 60),
            std::vector<unsigned char>(back->GetPixels(), back->GetPixels() + 60));
}

TEST(PixelImageFile, RefusesWhatIsNotAReadablePicture) {
  TempDir dir;
  std::string png = PNGOf(Gradient(8, 8, QAXPixelImage::RGB).get());
  std::string jpeg = JPEGOf(Gradient(8, 8, QAXPixelImage::RGB).get());
  // The cut rows start with a valid signature, so they must be refused during decoding; a JPEG
  // lacking only its last 20 octets is already refused.
  struct Row {
    const char* file;
    std::string content;
  } rows[] = {
      {"empty.png", ""},
      {"text.jpg", "hello, not an image"},
      {"cut.png", png.substr(0, png.size() / 2)},
      {"cut.jpg", jpeg.substr(0, jpeg.size() - 20)},
      {"gif.gif", "GIF89a\x01\x00\x01\x00"},
  };
  for (const Row& r : rows) {
    WriteFile(dir.File(r.file), r.content);
    EXPECT_EQ(nullptr, QAXPixelImage::CreateFromFile(dir.File(r.file).c_str(), 1)) << r.file;
  }
  EXPECT_EQ(nullptr, QAXPixelImage::CreateFromFile(dir.File("missing.png").c_str(), 1));
  // A directory exists as a path but is no picture either.
  EXPECT_EQ(nullptr, QAXPixelImage::CreateFromFile(dir.Path().string().c_str(), 1));
}

} // namespace
