// A document of many pages, read from its file where SQLite needs it, comes back exactly as from
// its bytes in memory; damage anywhere in it is refused the same way on both paths.
#include <gtest/gtest.h>

#include "KelvoryTestSupport.h"
#include "QAXSpecStore.h"
#include "SpecStoreTestImages.h"

using namespace kelvory::test;

namespace {

// About two megabytes: descriptions with names, octets and stamps, and a preview of many pages.
Image Large() {
  Image im = BaseImage();
  im.preview = Bytes(std::string(300 * 1024, '\x42'));
  for (int64_t id = 100; id < 6100; ++id) {
    Image::Feature f = Feature(id, "Screws", "QAXCatalogDescription");
    f.name = "Screws." + std::to_string(id);
    f.referenceId = 11;
    f.fatherId = 10;
    f.fatherAttr = "Descriptions";
    f.values = {{"Name", 0, std::string("M") + std::to_string(id * 7919)},
                {"ImgData", 1, Bytes(std::string(size_t(100 + id % 300), char(id)))},
                {"LocalStamp", 1, int64_t(id)},
                {"LocalStamp", 2, int64_t(-id)}};
    im.features.push_back(f);
  }
  return im;
}

class StoreLargeFile : public ::testing::Test {
protected:
  void SetUp() override {
    const QAXSpecStoreResult saved = QAXSpecStore::Save(_path, _saved);
    ASSERT_TRUE(saved.IsOk()) << saved.Text();
    const std::string file = ReadFile(_path);
    _bytes.assign(file.begin(), file.end());
    ASSERT_GT(_bytes.size(), size_t(2) << 20);
  }
  TempDir _dir;
  const std::string _path = _dir.File("large.catalog");
  const Image _saved = Large();
  Image::Octets _bytes;
};

TEST_F(StoreLargeFile, ReadFromItsFileAsFromItsBytes) {
  Image fromFile, fromBytes;
  ASSERT_TRUE(QAXSpecStore::Load(_path, fromFile).IsOk());
  ASSERT_TRUE(QAXSpecStore::LoadBytes(_bytes, fromBytes).IsOk());
  EXPECT_EQ(fromFile, Normalised(_saved));
  EXPECT_EQ(fromFile, fromBytes);
  Image::Octets preview;
  ASSERT_TRUE(QAXSpecStore::ReadPreview(_path, preview).IsOk());
  EXPECT_EQ(preview, _saved.preview);
}

TEST_F(StoreLargeFile, DamageAnywhereIsRefusedAsFromItsBytes) {
  // A page's worth of bytes overwritten, at places spread over the file and across the edges of
  // what is read at once.
  for (size_t at = 4096; at + 4096 <= _bytes.size(); at += 61 * 4096 + 1000) {
    SCOPED_TRACE(at);
    Image::Octets damaged = _bytes;
    for (size_t i = at; i < at + 4096; ++i)
      damaged[i] = (unsigned char)(i * 31 + 7);
    WriteFile(_path, std::string(damaged.begin(), damaged.end()));
    Image fromFile, fromBytes;
    const QAXSpecStoreResult file = QAXSpecStore::Load(_path, fromFile);
    const QAXSpecStoreResult bytes = QAXSpecStore::LoadBytes(damaged, fromBytes);
    ASSERT_FALSE(file.IsOk());
    EXPECT_EQ(file.GetCode(), bytes.GetCode());
    EXPECT_EQ(file.GetCheck(), bytes.GetCheck());
    EXPECT_EQ(file.Reason(), bytes.Reason());
  }
}

} // namespace
