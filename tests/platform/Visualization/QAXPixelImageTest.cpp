/*
 * Tests the pixel image in memory: what Create accepts, how new pixels are filled, format
 * conversion and duplication. Pixels lie packed, with 1, 3 or 4 octets each for Grey, RGB and
 * RGBA, and the lengths written in the tests follow from that. ChangeFormat works in place and
 * answers 0 on success and 1 on refusal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VisualizationTestSupport.h"

using kelvory::test::Gradient;
using kelvory::test::Ref;

namespace {

TEST(PixelImage, CreateRefusesUnknownFormatsAndBadSizes) {
  // Formats run from 1 to 3, so 0 and 4 fall just outside. In the last two rows each side is
  // positive but the pixel count is too large: 16384 x 16384 is 268435456, and the last is one
  // over MaxPixels.
  struct Row {
    int width, height, format;
  } rows[] = {{2, 2, 0},
              {2, 2, 4},
              {-1, 2, 2},
              {2, -1, 2},
              {1 << 14, 1 << 14, 2},
              {1, (int)QAXPixelImage::MaxPixels + 1, 1}};
  for (const Row& r : rows)
    EXPECT_EQ(nullptr, QAXPixelImage::Create(r.width, r.height, r.format))
        << r.width << "x" << r.height << " format " << r.format;
}

TEST(PixelImage, NewImagesAreBlackAndOpaque) {
  Ref<QAXPixelImage> image(QAXPixelImage::Create(3, 2, QAXPixelImage::RGBA));
  ASSERT_TRUE(image);
  int w = 0, h = 0;
  image->GetSize(w, h);
  EXPECT_EQ(3, w);
  EXPECT_EQ(2, h);
  ASSERT_EQ(24, image->GetPixelsLength());
  // Every fourth octet is alpha and starts at 255; colours start at 0.
  for (int i = 0; i < 24; ++i)
    EXPECT_EQ(i % 4 == 3 ? 255 : 0, image->GetPixels()[i]) << i;
}

TEST(PixelImage, ChangeFormatConvertsPixels) {
  const unsigned char rgba[] = {255, 0, 0, 10, 0, 0, 255, 20};
  Ref<QAXPixelImage> image(QAXPixelImage::Create(2, 1, QAXPixelImage::RGBA, rgba));
  ASSERT_EQ(0, image->ChangeFormat(QAXPixelImage::RGB));
  EXPECT_EQ(QAXPixelImage::RGB, image->GetFormat());
  // Alpha is dropped, not blended: red with alpha 10 stays 255, 0, 0.
  EXPECT_EQ((std::vector<unsigned char>{255, 0, 0, 0, 0, 255}),
            std::vector<unsigned char>(image->GetPixels(), image->GetPixels() + 6));
  ASSERT_EQ(0, image->ChangeFormat(QAXPixelImage::Grey));
  // Grey weighs the channels: 0.299 x 255 gives 76 for red, 0.114 x 255 gives 29 for blue.
  EXPECT_EQ((std::vector<unsigned char>{76, 29}),
            std::vector<unsigned char>(image->GetPixels(), image->GetPixels() + 2));
  ASSERT_EQ(0, image->ChangeFormat(QAXPixelImage::RGBA));
  // Grey is repeated in three channels and alpha becomes 255; the earlier 10 and 20 are lost.
  EXPECT_EQ((std::vector<unsigned char>{76, 76, 76, 255, 29, 29, 29, 255}),
            std::vector<unsigned char>(image->GetPixels(), image->GetPixels() + 8));
}

TEST(PixelImage, ChangeFormatToAnUnknownFormatLeavesTheImage) {
  Ref<QAXPixelImage> image = Gradient(2, 2, QAXPixelImage::RGB);
  std::vector<unsigned char> before(image->GetPixels(), image->GetPixels() + 12);
  for (int format : {0, 4, -2}) {
    EXPECT_EQ(1, image->ChangeFormat(format));
    EXPECT_EQ(QAXPixelImage::RGB, image->GetFormat());
  }
  EXPECT_EQ(before, std::vector<unsigned char>(image->GetPixels(), image->GetPixels() + 12));
  // Asking for the current format counts as success.
  EXPECT_EQ(0, image->ChangeFormat(QAXPixelImage::RGB));
}

TEST(PixelImage, DuplicateIsIndependentAndKeepsTheTag) {
  Ref<QAXPixelImage> image = Gradient(3, 3, QAXPixelImage::RGB);
  image->SetSourceTag("icon:I_Catalog");
  image->SetReadOnly(1);
  // Both values are exact in binary, and they differ so that swapped axes would show.
  image->SetXPixelSize(0.5f);
  image->SetYPixelSize(0.25f);
  Ref<QAXPixelImage> copy(image->Duplicate());
  ASSERT_TRUE(copy);
  EXPECT_EQ(image->GetSourceTag(), copy->GetSourceTag());
  EXPECT_EQ(1, copy->GetReadOnly());
  EXPECT_EQ(0.5f, copy->GetXPixelSize());
  EXPECT_EQ(0.25f, copy->GetYPixelSize());
  EXPECT_EQ(std::vector<unsigned char>(image->GetPixels(), image->GetPixels() + 27),
            std::vector<unsigned char>(copy->GetPixels(), copy->GetPixels() + 27));
  copy->GetPixels()[0] = 1;
  copy->ChangeFormat(QAXPixelImage::Grey);
  // Still the source's own first octet, not the 1 written to the copy.
  EXPECT_EQ(40, image->GetPixels()[0]);
  EXPECT_EQ(QAXPixelImage::RGB, image->GetFormat());
}

} // namespace
