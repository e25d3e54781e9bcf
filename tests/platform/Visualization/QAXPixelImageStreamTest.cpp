/*
 * Tests storing an image as octets and scaling it to a new size. The round trip streams each
 * format, copies the octets into a second streamer and compares the result; the refusal test
 * damages one good stream in many ways. The zoom tests cover mode 1, which stretches to the exact
 * size, and mode 2, which keeps the aspect and fills the rest with transparency.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAXStreamer.h"
#include "VisualizationTestSupport.h"

using kelvory::test::Gradient;
using kelvory::test::Ref;

namespace {

// Copies exactly GetPixelsLength() octets, so comparing two results also compares their lengths.
std::vector<unsigned char> PixelsOf(const QAXPixelImage& iImage) {
  return {iImage.GetPixels(), iImage.GetPixels() + iImage.GetPixelsLength()};
}

class StreamRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(StreamRoundTrip, GivesAnEqualImage) {
  Ref<QAXPixelImage> image = Gradient(11, 6, GetParam());
  QAXStreamer s;
  ASSERT_EQ(S_OK, image->Stream(s, 0, 5));
  // The header takes 16 octets, so a greater length shows that picture data follows it.
  ASSERT_GT(s.GetLength(), 16);
  EXPECT_EQ("QPI1", std::string((const char*)s.GetBytes(), 4));

  // As a stored octet sequence comes back: copied into a fresh streamer.
  QAXStreamer back;
  back.SetBytes(s.GetBytes(), s.GetLength());
  Ref<QAXPixelImage> copy(QAXPixelImage::Unstream(back));
  ASSERT_TRUE(copy);
  int w = 0, h = 0;
  copy->GetSize(w, h);
  EXPECT_EQ(11, w);
  EXPECT_EQ(6, h);
  EXPECT_EQ(GetParam(), copy->GetFormat());
  EXPECT_EQ(PixelsOf(*image), PixelsOf(*copy));
}

// The format value indexes the table: Grey is 1, RGB 2 and RGBA 3, with entry 0 as filler.
// GoogleTest needs non-empty, unique names here.
std::string FormatName(const ::testing::TestParamInfo<int>& iInfo) {
  static const char* const names[] = {"", "Grey", "RGB", "RGBA"};
  return names[iInfo.param];
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamRoundTrip,
                         ::testing::Values(QAXPixelImage::Grey, QAXPixelImage::RGB,
                                           QAXPixelImage::RGBA),
                         FormatName);

TEST(PixelImageStream, AnEmptyImageWritesNothing) {
  Ref<QAXPixelImage> empty(QAXPixelImage::Create(0, 3, QAXPixelImage::RGB));
  QAXStreamer s;
  EXPECT_EQ(E_FAIL, empty->Stream(s, 0, 5));
  // A refused image leaves the streamer untouched, without even a header.
  EXPECT_EQ(0, s.GetLength());
}

TEST(PixelImageStream, UnstreamRefusesWhatIsNotAStreamedImage) {
  QAXStreamer good;
  Gradient(5, 4, QAXPixelImage::RGB)->Stream(good);
  const std::vector<unsigned char> octets(good.GetBytes(), good.GetBytes() + good.GetLength());

  // Changes one octet in a copy, so the good stream stays intact for the other rows.
  auto with = [&](std::size_t iAt, unsigned char iValue) {
    std::vector<unsigned char> v = octets;
    v[iAt] = iValue;
    return v;
  };
  // Offset 3 is the last character of the magic, 4 holds the format, and 8 holds the width, where
  // 6 replaces the true 5. Offset 30 lies past the 16-octet header, inside the picture data.
  struct Row {
    const char* what;
    std::vector<unsigned char> octets;
  } rows[] = {
      {"nothing", {}},
      {"header only", {octets.begin(), octets.begin() + 16}},
      {"header cut", {octets.begin(), octets.begin() + 9}},
      {"other magic", with(3, '2')},
      {"unknown format", with(4, 7)},
      {"width differs from the picture", with(8, 6)},
      {"picture cut at its end", {octets.begin(), octets.end() - 10}},
      {"picture cut in its data", {octets.begin(), octets.begin() + octets.size() / 2}},
      {"picture damaged", with(30, 0x55)},
  };
  for (const Row& r : rows) {
    QAXStreamer s;
    // The first row passes length 0, and data() of an empty vector may be null.
    s.SetBytes(r.octets.data(), (int)r.octets.size());
    EXPECT_EQ(nullptr, QAXPixelImage::Unstream(s)) << r.what;
  }
}

TEST(PixelImageZoom, StretchGivesTheExactSizeInTheSameFormat) {
  Ref<QAXPixelImage> image = Gradient(4, 2, QAXPixelImage::RGB);
  image->SetSourceTag("preview:doc");
  Ref<QAXPixelImage> zoomed(image->CreateZoomedImage(9, 7, 1));
  ASSERT_TRUE(zoomed);
  int w = 0, h = 0;
  zoomed->GetSize(w, h);
  EXPECT_EQ(9, w);
  EXPECT_EQ(7, h);
  EXPECT_EQ(QAXPixelImage::RGB, zoomed->GetFormat());
  EXPECT_EQ(image->GetSourceTag(), zoomed->GetSourceTag());
  // Corners come from the source's corners.
  EXPECT_EQ(image->GetPixels()[0], zoomed->GetPixels()[0]);
  // The last pixel is at index 7 of the 4 x 2 source and 62 of the 9 x 7 result, each times 3
  // octets.
  EXPECT_EQ(image->GetPixels()[(2 * 4 - 1) * 3], zoomed->GetPixels()[(9 * 7 - 1) * 3]);
}

TEST(PixelImageZoom, KeepingTheAspectCentresOnTransparency) {
  const unsigned char red[] = {200, 0, 0, 200, 0, 0};
  Ref<QAXPixelImage> image(QAXPixelImage::Create(2, 1, QAXPixelImage::RGB, red));
  // Fitting 2 x 1 into 4 x 4 scales by 2 to 4 x 2, which leaves one transparent row above and one
  // below.
  Ref<QAXPixelImage> zoomed(image->CreateZoomedImage(4, 4, 2));
  ASSERT_TRUE(zoomed);
  EXPECT_EQ(QAXPixelImage::RGBA, zoomed->GetFormat());
  std::string rows;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const unsigned char* p = zoomed->GetPixels() + (y * 4 + x) * 4;
      // A question mark stands for any partly transparent or altered colour, so blending at the
      // edges would fail the comparison.
      rows += p[3] == 0 ? '.' : (p[0] == 200 && p[3] == 255 ? 'R' : '?');
    }
    rows += '\n';
  }
  EXPECT_EQ("....\nRRRR\nRRRR\n....\n", rows);
  // The switch to RGBA happens in the new image; the source keeps its format.
  EXPECT_EQ(QAXPixelImage::RGB, image->GetFormat());
}

TEST(PixelImageZoom, RefusesEmptySizes) {
  Ref<QAXPixelImage> image = Gradient(3, 3, QAXPixelImage::RGB);
  Ref<QAXPixelImage> empty(QAXPixelImage::Create(0, 0, QAXPixelImage::RGB));
  // Zero, negative and empty-source cases are refused alike in both modes.
  for (int mode : {1, 2}) {
    EXPECT_EQ(nullptr, image->CreateZoomedImage(0, 5, mode));
    EXPECT_EQ(nullptr, image->CreateZoomedImage(5, -1, mode));
    EXPECT_EQ(nullptr, empty->CreateZoomedImage(5, 5, mode));
  }
}

} // namespace
