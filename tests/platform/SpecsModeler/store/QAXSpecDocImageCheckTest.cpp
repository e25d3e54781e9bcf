// The rules on a feature's values: unique per attribute and position on features with many
// values, in whatever order the values come (list by list in order, lists interleaved, one list
// in two runs); each value's own rules, and which broken rule is found first.
#include <gtest/gtest.h>

#include <cmath>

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

namespace {

// A value's own rules come before the duplicates of its feature, and the first feature broken
// before those after it: the finding's whole text, on features of one value, of a few and of
// many values.
struct ValueRuleCase {
  const char* name;
  void (*spoil)(Image&);
  std::string text;
};

void AddMany(Image::Feature& ioFeature) {
  for (int p = 1; p <= 20; ++p)
    ioFeature.values.push_back({"LocalStamp", p, int64_t(p)});
}

const ValueRuleCase kValueRuleCases[] = {
    {"NoName", [](Image& im) { FindFeature(im, 13)->values[0].attr.clear(); },
     "feature 13: a value without an attribute name"},
    {"BelowMinusOne", [](Image& im) { FindFeature(im, 13)->values[0].pos = -2; },
     "feature 13: value \"ValueDouble\" at -2: a position below -1"},
    {"MarkerWithAValue",
     [](Image& im) {
       FindFeature(im, 10)->values.push_back({"Components", -1, int64_t(1)});
     },
     "feature 10: value \"Components\" at -1: the empty-list marker holds a value"},
    {"EmptyMarker",
     [](Image& im) {
       FindFeature(im, 10)->values.push_back({"Components", -1, {}});
     },
     ""},
    {"NaN", [](Image& im) { FindFeature(im, 13)->values[0].data = std::nan(""); },
     "feature 13: value \"ValueDouble\" at 0: a real that is NaN"},
    {"TwiceThenNaN",
     [](Image& im) {
       Image::Feature& f = *FindFeature(im, 10);
       f.values.push_back({"Name", 0, std::string("again")});
       f.values.push_back({"Size", 0, std::nan("")});
     },
     "feature 10: value \"Size\" at 0: a real that is NaN"},
    {"Twice",
     [](Image& im) {
       FindFeature(im, 10)->values.push_back({"Name", 0, std::string("again")});
     },
     "feature 10: two values of \"Name\" at 0"},
    {"NaNBeforeALaterFeatureBroken",
     [](Image& im) {
       FindFeature(im, 13)->values[0].data = std::nan("");
       FindFeature(im, 14)->startUp = "Nowhere";
     },
     "feature 13: value \"ValueDouble\" at 0: a real that is NaN"},
    {"ManyValuesOneBelowMinusOne",
     [](Image& im) {
       Image::Feature& f = *FindFeature(im, 12);
       AddMany(f);
       f.values[15].pos = -3;
     },
     "feature 12: value \"LocalStamp\" at -3: a position below -1"},
    {"ManyValuesNoName",
     [](Image& im) {
       Image::Feature& f = *FindFeature(im, 12);
       AddMany(f);
       f.values.back().attr.clear();
     },
     "feature 12: a value without an attribute name"},
};

class ImageCheckValueRules : public ::testing::TestWithParam<ValueRuleCase> {};

TEST_P(ImageCheckValueRules, FirstBrokenRuleIsFound) {
  Image im = BaseImage();
  GetParam().spoil(im);
  EXPECT_EQ(QAXSpecCheckDocImage(im), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageCheckValueRules, ::testing::ValuesIn(kValueRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Features handed over without dictionary places (as when saving): after one found sound, a
// feature whose names differ from its names in a single inner byte is still searched for
// duplicates. First X and Y at position 1, then X twice there.
struct UnplacedCase {
  const char* name;
  const char* x;
  const char* y;
};

const UnplacedCase kUnplacedCases[] = {
    {"Short", "Abc", "Axc"},
    {"UnderAWord", "Lengths", "Lenxths"},
    {"OneWordAndABit", "KeywordsValues", "KeywordxValues"},
    {"TwoWords", "ExternalObjects1", "ExternalObjectx1"},
    {"Long", "AnAttributeNameOfMoreThanTwoWords", "AnAttributeNameOfMoreThanxwoWords"},
};

class ImageCheckUnplacedValues : public ::testing::TestWithParam<UnplacedCase> {};

TEST_P(ImageCheckUnplacedValues, DuplicatesFoundAfterAFeatureAlike) {
  const UnplacedCase& c = GetParam();
  Image im = BaseImage();
  Image::Feature first = *FindFeature(im, 12);
  first.values = {{c.x, 1, int64_t(1)}, {c.y, 1, int64_t(2)}, {"Name", 0, std::string("a")}};
  QAXSpecDocImageChecker checker;
  checker.Header(im);
  checker.Feature(first);
  ASSERT_FALSE(checker.Current()) << checker.Current().text;
  Image::Feature same = first;
  same.id = 15;
  checker.Feature(same);
  ASSERT_FALSE(checker.Current()) << checker.Current().text;
  Image::Feature twice = first;
  twice.id = 16;
  twice.values[1].attr = c.x;
  checker.Feature(twice);
  EXPECT_EQ(checker.Current().text, "feature 16: two values of \"" + std::string(c.x) + "\" at 1");
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageCheckUnplacedValues, ::testing::ValuesIn(kUnplacedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Features read from a file carry their start-up's place in the header's start-ups (1 chapter,
// 2 description, 3 value); a place not yet found to hold the feature's start-up is no proof of
// it.
struct PlaceCase {
  const char* name;
  uint32_t places[5];        // of features 10 to 14
  const char* spoiltStartUp; // given to feature 14 when not null
  std::string text;
};

const PlaceCase kPlaceCases[] = {
    {"Right", {1, 2, 2, 3, 3}, nullptr, ""},
    {"Unknown", {0, 0, 0, 0, 0}, nullptr, ""},
    {"AnotherStartUpsPlace", {1, 2, 2, 3, 1}, nullptr, ""},
    {"PastTheStartUps", {1, 2, 2, 3, 9}, nullptr, ""},
    {"NoStartUpAtAnotherPlace", {0, 2, 2, 3, 1}, "Nowhere", "feature 14: no start-up \"Nowhere\""},
    {"NoStartUpPastThem", {1, 2, 2, 3, 9}, "Nowhere", "feature 14: no start-up \"Nowhere\""},
    {"NoStartUpPlaceUnknown", {1, 2, 2, 3, 0}, "Nowhere", "feature 14: no start-up \"Nowhere\""},
};

class ImageCheckStartUpPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ImageCheckStartUpPlaces, StartUpFoundOrMissing) {
  const PlaceCase& c = GetParam();
  Image im = BaseImage();
  for (int64_t id = 10; id <= 14; ++id)
    FindFeature(im, id)->startUpPlace.index = c.places[id - 10];
  if (c.spoiltStartUp)
    FindFeature(im, 14)->startUp = c.spoiltStartUp;
  EXPECT_EQ(QAXSpecCheckDocImage(im), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageCheckStartUpPlaces, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
