/*
 * Checks JPEG coding and decoding in memory. Synthetic gradients are encoded and decoded again,
 * and the pixels are compared within a tolerance because the format loses detail. The rest
 * concerns refusals: images the encoder can't take, empty input, and octets spoiled in one way at
 * a time from a picture known to decode. Encode and Decode hide the ownership of the raw buffer
 * and image, so the tests work with values that free themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QAXJPEGPixelImage.h"
#include "VisualizationTestSupport.h"

using kelvory::test::Gradient;
using kelvory::test::Ref;

namespace {

// The encoder allocates the buffer and the caller must free it with delete[]. A failed call is
// recorded by the EXPECT but does not stop here: it leaves a null buffer and length 0, as the
// refusal test checks, so the result is an empty vector.
std::vector<unsigned char> Encode(QAXPixelImage* iImage, int iQuality = 100) {
  unsigned char* buffer = nullptr;
  int length = 0;
  EXPECT_EQ(S_OK, WriteToMemoryJPEGPixelImage(iImage, buffer, length, iQuality, 0));
  std::vector<unsigned char> out(buffer, buffer + length);
  delete[] buffer;
  return out;
}

// A refused picture gives an empty Ref, so callers test it before use.
Ref<QAXPixelImage> Decode(const std::vector<unsigned char>& iOctets, int iReadOnly = 0) {
  return Ref<QAXPixelImage>(
      ReadMemoryJPEGPixelImage(iOctets.data(), (int)iOctets.size(), iReadOnly));
}

struct RoundTripCase {
  int width, height, format;
};

class JPEGRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(JPEGRoundTrip, GivesTheSameSizeAndClosePixels) {
  const RoundTripCase& c = GetParam();
  Ref<QAXPixelImage> image = Gradient(c.width, c.height, c.format);
  ASSERT_TRUE(image);
  std::vector<unsigned char> octets = Encode(image.get());
  ASSERT_GT(octets.size(), 4u);
  // FF D8 is the marker that opens a JPEG stream.
  EXPECT_EQ(0xFF, octets[0]);
  EXPECT_EQ(0xD8, octets[1]);

  Ref<QAXPixelImage> back = Decode(octets);
  ASSERT_TRUE(back);
  int w = 0, h = 0;
  back->GetSize(w, h);
  EXPECT_EQ(c.width, w);
  EXPECT_EQ(c.height, h);
  EXPECT_EQ(QAXPixelImage::RGB, back->GetFormat());

  // Compare in RGB: a grey picture comes back with three equal channels.
  ASSERT_EQ(0, image->ChangeFormat(QAXPixelImage::RGB));
  // This must hold before the loop, which reads both images with the same index.
  ASSERT_EQ(image->GetPixelsLength(), back->GetPixelsLength());
  int worst = 0;
  for (int i = 0; i < back->GetPixelsLength(); ++i)
    worst = std::max(worst, std::abs(image->GetPixels()[i] - back->GetPixels()[i]));
  // Even at quality 100 the colour conversion and rounding shift values a little, so up to 8
  // levels of 255 are allowed for each channel.
  EXPECT_LE(worst, 8);
}

// JPEG works on blocks of 8 x 8 pixels, so these sizes cover pictures smaller than a block and
// ones that end partway through a block.
INSTANTIATE_TEST_SUITE_P(Sizes, JPEGRoundTrip,
                         ::testing::Values(RoundTripCase{1, 1, QAXPixelImage::RGB},
                                           RoundTripCase{7, 5, QAXPixelImage::RGB},
                                           RoundTripCase{17, 16, QAXPixelImage::RGB},
                                           RoundTripCase{9, 3, QAXPixelImage::Grey}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& iInfo) {
                           const RoundTripCase& c = iInfo.param;
                           return std::to_string(c.width) + "x" + std::to_string(c.height) +
                                  (c.format == QAXPixelImage::Grey ? "Grey" : "RGB");
                         });

TEST(JPEGPixelImage, DecodingKeepsTheReadOnlyState) {
  std::vector<unsigned char> octets = Encode(Gradient(4, 4, QAXPixelImage::RGB).get(), 75);
  EXPECT_EQ(1, Decode(octets, 1)->GetReadOnly());
  EXPECT_EQ(0, Decode(octets, 0)->GetReadOnly());
}

TEST(JPEGPixelImage, LowerQualityGivesFewerOctets) {
  Ref<QAXPixelImage> image = Gradient(32, 32, QAXPixelImage::RGB);
  EXPECT_LT(Encode(image.get(), 10).size(), Encode(image.get(), 100).size());
}

TEST(JPEGPixelImage, EncodingRefusesWhatItCannotWrite) {
  Ref<QAXPixelImage> rgba = Gradient(4, 4, QAXPixelImage::RGBA);
  Ref<QAXPixelImage> empty(QAXPixelImage::Create(0, 0, QAXPixelImage::RGB));
  for (QAXPixelImage* image : {(QAXPixelImage*)nullptr, rgba.get(), empty.get()}) {
    // Both outputs start with junk to show that a refusal resets them, so a caller may delete[]
    // the buffer without checking the result. The 1 is never a real address and must not be freed.
    unsigned char* buffer = reinterpret_cast<unsigned char*>(1);
    int length = 7;
    EXPECT_EQ(E_FAIL, WriteToMemoryJPEGPixelImage(image, buffer, length, 75, 0));
    EXPECT_EQ(nullptr, buffer);
    EXPECT_EQ(0, length);
  }
  // The format the caller must convert to first.
  ASSERT_EQ(0, rgba->ChangeFormat(QAXPixelImage::RGB));
  EXPECT_FALSE(Encode(rgba.get()).empty());
}

TEST(JPEGPixelImage, EmptyInputIsRefused) {
  unsigned char one = 0xFF;
  EXPECT_EQ(nullptr, ReadMemoryJPEGPixelImage(nullptr, 10, 1));
  EXPECT_EQ(nullptr, ReadMemoryJPEGPixelImage(&one, 0, 1));
  EXPECT_EQ(nullptr, ReadMemoryJPEGPixelImage(&one, -3, 1));
}

TEST(JPEGPixelImage, DamagedOrForeignOctetsAreRefused) {
  const std::vector<unsigned char> good = Encode(Gradient(24, 24, QAXPixelImage::RGB).get());
  // The intact picture must decode, otherwise the refusals below would prove nothing about the
  // damage.
  ASSERT_TRUE(Decode(good));

  struct Row {
    const char* what;
    std::vector<unsigned char> octets;
  };
  std::vector<Row> rows;
  rows.push_back({"start marker only", {0xFF, 0xD8}});
  rows.push_back({"header cut", {good.begin(), good.begin() + 40}});
  rows.push_back({"half of the data", {good.begin(), good.begin() + good.size() / 2}});
  // The last two octets are the end marker. All the picture data is there, yet the stream is still
  // refused as incomplete.
  rows.push_back({"end marker missing", {good.begin(), good.end() - 2}});
  std::string text = "this is not a picture at all";
  rows.push_back({"text", {text.begin(), text.end()}});
  rows.push_back({"png signature", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0}});
  std::vector<unsigned char> zeroed = good;
  // Starts at 2 to keep the opening marker, so the refusal must come from what follows it.
  for (std::size_t i = 2; i < 30 && i < zeroed.size(); ++i)
    zeroed[i] = 0;
  rows.push_back({"tables zeroed", zeroed});
  std::vector<unsigned char> garbled = good;
  // In the compressed data 0xFF introduces a marker unless a zero follows, so these octets break
  // the stream. The range stops short of the end marker, which stays intact.
  for (std::size_t i = garbled.size() / 2; i < garbled.size() - 2; i += 3)
    garbled[i] = 0xFF;
  rows.push_back({"entropy data garbled", garbled});

  // The frame header claims 60000 x 60000 pixels.
  std::vector<unsigned char> huge = good;
  // Finds the baseline frame header, FF C0. After the marker come two octets of length and one of
  // precision, then the height at i + 5 and the width at i + 7, high octet first. 0xEA60 is 60000,
  // and in RGB that makes 10.8 billion octets, more than a 32-bit int can count. Without a match
  // the row would stay a good picture and the check below would fail.
  for (std::size_t i = 0; i + 8 < huge.size(); ++i)
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
      huge[i + 5] = huge[i + 7] = 0xEA;
      huge[i + 6] = huge[i + 8] = 0x60;
      break;
    }
  rows.push_back({"huge frame", huge});

  for (const Row& r : rows)
    EXPECT_EQ(nullptr, Decode(r.octets).get()) << r.what;
}

} // namespace
