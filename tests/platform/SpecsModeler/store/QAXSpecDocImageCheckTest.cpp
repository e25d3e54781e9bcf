// The rule "values unique per attribute and position" on features with many values, in whatever
// order the values come: list by list in order, lists interleaved, one list in two runs.
#include <gtest/gtest.h>

#include "QAXSpecDocImageCheck.h"
#include "SpecStoreTestImages.h"

using namespace kelvory::test;

namespace {

// Integer elements of list iAttr at the positions given, appended in that order.
void AddElements(Image::Feature& ioFeature, const char* iAttr, std::initializer_list<int> iPos) {
  for (int p : iPos)
    ioFeature.values.push_back({iAttr, p, int64_t(p)});
}

std::vector<int> Range(int iFrom, int iTo) {
  std::vector<int> r;
  for (int p = iFrom; p <= iTo; ++p)
    r.push_back(p);
  return r;
}

void AddRange(Image::Feature& ioFeature, const char* iAttr, int iFrom, int iTo) {
  for (int p : Range(iFrom, iTo))
    ioFeature.values.push_back({iAttr, p, int64_t(p)});
}

struct LongValuesCase {
  const char* name;
  void (*fill)(Image::Feature&);
  bool sound;
};

const LongValuesCase kCases[] = {
    {"OneListInOrder", [](Image::Feature& f) { AddRange(f, "LocalStamp", 1, 40); }, true},
    {"ListsInReverseNameOrder",
     [](Image::Feature& f) {
       AddRange(f, "LocalStamp", 1, 20);
       AddRange(f, "KeywordsValues", 2, 30);
     },
     true},
    {"ListsInterleaved",
     [](Image::Feature& f) {
       AddRange(f, "LocalStamp", 1, 10);
       AddRange(f, "ImgData", 1, 10);
       AddRange(f, "LocalStamp", 11, 20);
     },
     true},
    {"ListOutOfOrder",
     [](Image::Feature& f) {
       AddRange(f, "LocalStamp", 11, 30);
       AddRange(f, "LocalStamp", 1, 10);
     },
     true},
    {"PositionTwiceInARun",
     [](Image::Feature& f) {
       AddRange(f, "LocalStamp", 1, 20);
       AddElements(f, "LocalStamp", {20});
     },
     false},
    {"PositionTwiceAcrossRuns",
     [](Image::Feature& f) {
       AddRange(f, "LocalStamp", 1, 20);
       AddRange(f, "ImgData", 1, 5);
       AddElements(f, "LocalStamp", {7});
     },
     false},
};

class ImageCheckLongValues : public ::testing::TestWithParam<LongValuesCase> {};

TEST_P(ImageCheckLongValues, DuplicatesFoundWhateverTheOrder) {
  Image im = BaseImage();
  Image::Feature f = *FindFeature(im, 12);
  f.values.clear();
  GetParam().fill(f);
  QAXSpecDocImageChecker checker;
  checker.Header(im);
  ASSERT_FALSE(checker.Current()) << checker.Current().text;
  checker.Feature(f);
  if (GetParam().sound) {
    EXPECT_FALSE(checker.Current()) << checker.Current().text;
  } else {
    ASSERT_TRUE(checker.Current());
    EXPECT_EQ(checker.Current().rule, QAXSpecDocImageChecker::Unsound);
    EXPECT_NE(checker.Current().text.find("two values of"), std::string::npos)
        << checker.Current().text;
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, ImageCheckLongValues, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Features read from a file name their values' attributes by places in its dictionary: the
// features after one found sound, with the same places, are still checked position by position.
struct WordedValue {
  const char* attr;
  uint32_t word;
  int pos;
};

struct WordedCase {
  const char* name;
  // Of the second feature; the first has Name, Size, Size at 0, 1, 2.
  std::vector<WordedValue> values;
  bool sound;
};

const WordedCase kWordedCases[] = {
    {"SamePlacesAndPositions", {{"Name", 1, 0}, {"Size", 2, 1}, {"Size", 2, 2}}, true},
    {"SamePlacesOnePositionTwice", {{"Name", 1, 0}, {"Size", 2, 1}, {"Size", 2, 1}}, false},
    {"OnePlaceTwice", {{"Name", 1, 0}, {"Name", 1, 0}, {"Size", 2, 2}}, false},
    {"PlacesUnknown", {{"Name", 0, 0}, {"Size", 0, 2}, {"Size", 0, 2}}, false},
};

class ImageCheckWordedValues : public ::testing::TestWithParam<WordedCase> {};

TEST_P(ImageCheckWordedValues, DuplicatesFoundAfterASoundFeature) {
  Image im = BaseImage();
  Image::Feature first = *FindFeature(im, 12);
  first.values.clear();
  first.valueAttrWords.of.clear();
  for (const WordedValue& v :
       std::vector<WordedValue>{{"Name", 1, 0}, {"Size", 2, 1}, {"Size", 2, 2}}) {
    first.values.push_back({v.attr, v.pos, int64_t(v.pos)});
    first.valueAttrWords.of.push_back(v.word);
  }
  Image::Feature second = first;
  second.id = 15;
  second.values.clear();
  second.valueAttrWords.of.clear();
  for (const WordedValue& v : GetParam().values) {
    second.values.push_back({v.attr, v.pos, int64_t(v.pos)});
    second.valueAttrWords.of.push_back(v.word);
  }
  QAXSpecDocImageChecker checker;
  checker.Header(im);
  checker.Feature(first);
  ASSERT_FALSE(checker.Current()) << checker.Current().text;
  checker.Feature(second);
  if (GetParam().sound) {
    EXPECT_FALSE(checker.Current()) << checker.Current().text;
  } else {
    ASSERT_TRUE(checker.Current());
    EXPECT_NE(checker.Current().text.find("feature 15: two values of"), std::string::npos)
        << checker.Current().text;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageCheckWordedValues, ::testing::ValuesIn(kWordedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
