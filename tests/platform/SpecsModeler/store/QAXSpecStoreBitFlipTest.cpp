// A document damaged by one flipped bit anywhere (the header, the tables, the packed values) is
// either read back exactly as it was saved or refused: never read as other content.
#include <gtest/gtest.h>

#include "KelvoryTestSupport.h"
#include "QAXSpecStore.h"
#include "SpecStoreTestImages.h"

using namespace kelvory::test;

namespace {

// A small catalog holding values of every kind, properties and a preview.
Image Catalog() {
  Image im = BaseImage();
  im.properties = {{"Document.LastSaveTimeDueToAnApplicationModification", int64_t(1700000300)},
                   {"A real", 0.25}};
  im.preview = Bytes("\x89PNG preview of the catalog");
  Image::Feature* d = FindFeature(im, 12);
  d->values.push_back({"Name", 0, std::string("Screw M6 x 20")});
  d->values.push_back({"ItIsAChapter", 0, int64_t(0)});
  d->values.push_back({"ExternalObject", 0, Bytes(std::string("QLN1\0\0\0\x01o", 9))});
  d->values.push_back({"ImgData", 1, Bytes(std::string(40, '\x5A'))});
  for (int i = 1; i <= 4; ++i)
    d->values.push_back({"LocalStamp", i, int64_t(2024 + i)});
  return im;
}

TEST(StoreBitFlip, EveryFlippedBitReadsTheSameOrIsRefused) {
  TempDir dir;
  const Image saved = Catalog();
  ASSERT_TRUE(QAXSpecStore::Save(dir.File("doc.catalog"), saved).IsOk());
  const std::string file = ReadFile(dir.File("doc.catalog"));
  const Image::Octets good(file.begin(), file.end());
  Image expected;
  ASSERT_TRUE(QAXSpecStore::LoadBytes(good, expected).IsOk());
  ASSERT_EQ(expected, Normalised(saved));

  size_t same = 0, refused = 0, checksum = 0;
  auto flip = [&](size_t iByte, int iBit) {
    Image::Octets bytes = good;
    bytes[iByte] ^= (unsigned char)(1u << iBit);
    Image loaded;
    QAXSpecStoreResult r = QAXSpecStore::LoadBytes(bytes, loaded);
    if (r.IsOk()) {
      ASSERT_EQ(loaded, expected) << "byte " << iByte << " bit " << iBit;
      ++same;
    } else {
      ASSERT_FALSE(r.Reason().empty()) << "byte " << iByte << " bit " << iBit;
      ++refused;
      checksum += r.GetCheck() == QAXSpecStoreResult::Checksum ? 1 : 0;
    }
  };
  // Every bit of the file header, then one bit of every third byte, the bit moving along.
  for (size_t i = 0; i < 100; ++i)
    for (int bit = 0; bit < 8; ++bit)
      flip(i, bit);
  for (size_t i = 100; i < good.size(); i += 3)
    flip(i, int(i % 8));
  EXPECT_GT(refused, 100u);
  EXPECT_GT(checksum, 10u);
  EXPECT_GT(same, 0u);
}

TEST(StoreBitFlip, EveryBitOfThePackedFeaturesIsCaught) {
  TempDir dir;
  const Image saved = Catalog();
  ASSERT_TRUE(QAXSpecStore::Save(dir.File("doc.catalog"), saved).IsOk());
  const std::string file = ReadFile(dir.File("doc.catalog"));
  // A text value lies as it is among the packed bytes.
  const std::string name = "Screw M6 x 20";
  const size_t at = file.find(name);
  ASSERT_NE(at, std::string::npos);
  for (size_t i = at; i < at + name.size(); ++i)
    for (int bit = 0; bit < 8; ++bit) {
      Image::Octets bytes(file.begin(), file.end());
      bytes[i] ^= (unsigned char)(1u << bit);
      Image loaded;
      QAXSpecStoreResult r = QAXSpecStore::LoadBytes(bytes, loaded);
      EXPECT_EQ(r.GetCode(), QAXSpecStoreResult::Corrupted) << "byte " << i << " bit " << bit;
      EXPECT_EQ(r.GetCheck(), QAXSpecStoreResult::Checksum) << "byte " << i << " bit " << bit;
    }
}

} // namespace
