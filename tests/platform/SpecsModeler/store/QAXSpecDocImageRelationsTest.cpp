// The rules on what features name (identifiers unique, references, fathers and feature values
// naming features of the image, no cycle along references or fathers): the finding, its rule and
// the feature it names, for identifiers close together and for identifiers far apart, which the
// checker settles in two different ways.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <vector>

#include "QAXSpecDocImageCheck.h"
#include "SpecStoreTestImages.h"

using namespace kelvory::test;

namespace {

using Rule = QAXSpecDocImageChecker::Rule;

struct RelationCase {
  const char* name;
  std::function<void(Image&)> spoil;
  Rule rule;
  std::string text; // the whole finding; "" when sound
};

const RelationCase kRelationCases[] = {
    {"Sound", [](Image&) {}, Rule::Sound, ""},
    {"OwnReference", [](Image& im) { FindFeature(im, 13)->referenceId = 13; }, Rule::Unsound,
     "feature 13: its reference chain comes back to it"},
    {"OwnFather", [](Image& im) { FindFeature(im, 10)->fatherId = 10; }, Rule::Unsound,
     "feature 10: its father chain comes back to it"},
    // 11 names 12 further on, 12 names 11 back: the cycle closes through a feature met before.
    {"ReferenceCycleThroughAnEarlierFeature",
     [](Image& im) { FindFeature(im, 11)->referenceId = 12; }, Rule::Unsound,
     "feature 11: its reference chain comes back to it"},
    {"FatherCycleOfThree",
     [](Image& im) {
       FindFeature(im, 10)->fatherId = 14;
       FindFeature(im, 10)->fatherAttr = "KeywordsValues";
     },
     Rule::Unsound, "feature 10: its father chain comes back to it"},
    {"ReferenceCycleBeforeFatherCycle",
     [](Image& im) {
       FindFeature(im, 10)->fatherId = 12;
       FindFeature(im, 10)->fatherAttr = "Descriptions";
       FindFeature(im, 13)->referenceId = 14;
     },
     Rule::Unsound, "feature 13: its reference chain comes back to it"},
    {"IdentifierTwice", [](Image& im) { FindFeature(im, 14)->id = 12; }, Rule::Unsound,
     "feature 12: identifier used twice"},
    // Each kind of missing feature is looked for among all features before the next kind.
    {"MissingReferenceFirst",
     [](Image& im) {
       FindFeature(im, 10)->values.push_back({"Components", 1, Image::FeatureRef{98}});
       FindFeature(im, 11)->fatherId = 97;
       FindFeature(im, 14)->referenceId = 99;
     },
     Rule::MissingFeature, "feature 14: no reference feature 99"},
    {"MissingFatherBeforeValue",
     [](Image& im) {
       FindFeature(im, 10)->values.push_back({"Components", 1, Image::FeatureRef{98}});
       FindFeature(im, 13)->fatherId = 97;
       FindFeature(im, 14)->fatherId = 96;
     },
     Rule::MissingFeature, "feature 13: no father feature 97"},
    {"MissingValueTarget",
     [](Image& im) {
       FindFeature(im, 12)->values.push_back({"Components", 1, Image::FeatureRef{98}});
       FindFeature(im, 12)->values.push_back({"Components", 2, Image::FeatureRef{99}});
     },
     Rule::MissingFeature, "feature 12: a value naming no feature 98"},
    // Features naming only features before them, or in values features further on, come
    // first; the later ones decide whether those values name a feature at all.
    {"ValueNamingItsOwnFeature",
     [](Image& im) {
       FindFeature(im, 12)->values.push_back({"Components", 1, Image::FeatureRef{12}});
     },
     Rule::Sound, ""},
    {"ValueNamingAFeatureThatComesLastBelowTheOthers",
     [](Image& im) {
       FindFeature(im, 10)->values.push_back({"Components", 1, Image::FeatureRef{9}});
       Image::Feature late = *FindFeature(im, 13);
       late.id = 9;
       im.features.push_back(late);
     },
     Rule::Sound, ""},
    {"MissingValueTargetBeforeALaterCycle",
     [](Image& im) {
       FindFeature(im, 10)->values.push_back({"Components", 1, Image::FeatureRef{98}});
       FindFeature(im, 13)->referenceId = 14;
     },
     Rule::MissingFeature, "feature 10: a value naming no feature 98"},
};

// Identifiers moved far apart (each a billion beyond the one before), with what names them.
void Spread(Image& ioImage) {
  auto far = [](int64_t iId) { return iId == 0 ? 0 : iId < 90 ? iId * 1000000000 : iId; };
  for (Image::Feature& f : ioImage.features) {
    f.id = far(f.id);
    f.referenceId = far(f.referenceId);
    f.fatherId = far(f.fatherId);
    for (Image::Value& v : f.values)
      if (auto* ref = std::get_if<Image::FeatureRef>(&v.data))
        ref->id = far(ref->id);
  }
}

std::string SpreadText(std::string iText) {
  // "feature 13: ..." names 13000000000 once spread; missing identifiers (>= 90) stay.
  for (int64_t id = 10; id <= 14; ++id) {
    const std::string from = "feature " + std::to_string(id) + ":";
    if (iText.rfind(from, 0) == 0)
      return "feature " + std::to_string(id * 1000000000) + ":" + iText.substr(from.size());
  }
  return iText;
}

// Identifiers moved up so that the last is the highest there is.
void MoveToTheTop(Image& ioImage) {
  constexpr int64_t kShift = INT64_MAX - 14;
  auto top = [](int64_t iId) { return iId == 0 ? 0 : iId < 90 ? iId + kShift : iId; };
  for (Image::Feature& f : ioImage.features) {
    f.id = top(f.id);
    f.referenceId = top(f.referenceId);
    f.fatherId = top(f.fatherId);
    for (Image::Value& v : f.values)
      if (auto* ref = std::get_if<Image::FeatureRef>(&v.data))
        ref->id = top(ref->id);
  }
}

TEST(ImageCheckTopIdentifiers, ValuesNamingFeaturesFurtherOnUpToTheHighest) {
  Image im = BaseImage();
  FindFeature(im, 13)->values.push_back({"Components", 1, Image::FeatureRef{14}});
  MoveToTheTop(im);
  EXPECT_EQ(QAXSpecCheckDocImage(im), "");
  FindFeature(im, INT64_MAX)->values.push_back({"Components", 1, Image::FeatureRef{99}});
  EXPECT_EQ(QAXSpecCheckDocImage(im),
            "feature " + std::to_string(INT64_MAX) + ": a value naming no feature 99");
}

class ImageCheckRelations : public ::testing::TestWithParam<std::tuple<RelationCase, bool>> {};

TEST_P(ImageCheckRelations, FirstBrokenRuleIsFound) {
  const auto& [c, spread] = GetParam();
  Image im = BaseImage();
  c.spoil(im);
  if (spread)
    Spread(im);
  QAXSpecDocImageChecker checker;
  checker.Header(im);
  for (const Image::Feature& f : im.features)
    checker.Feature(f);
  const QAXSpecDocImageChecker::Finding& finding = checker.End();
  EXPECT_EQ(finding.rule, c.rule);
  EXPECT_EQ(finding.text, spread ? SpreadText(c.text) : c.text);
  EXPECT_EQ(QAXSpecCheckDocImage(im), finding.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageCheckRelations,
                         ::testing::Combine(::testing::ValuesIn(kRelationCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<RelationCase, bool>>& i) {
                           return std::string(std::get<0>(i.param).name) +
                                  (std::get<1>(i.param) ? "FarApart" : "CloseTogether");
                         });

// The five features, then 400 more from identifier 3000 on: at first far from the others, then
// close together once they are many; rising or coming down.
struct LateCase {
  const char* name;
  bool rising;
  std::function<void(Image&)> spoil;
  std::string text;
};

const LateCase kLateCases[] = {
    {"SoundRising", true, [](Image&) {}, ""},
    {"SoundComingDown", false, [](Image&) {}, ""},
    {"MissingFatherAmongThemRising", true,
     [](Image& im) { FindFeature(im, 3100)->fatherId = 2999; },
     "feature 3100: no father feature 2999"},
    {"MissingFatherAmongThemComingDown", false,
     [](Image& im) { FindFeature(im, 3100)->fatherId = 2999; },
     "feature 3100: no father feature 2999"},
    {"ReferenceCycleRising", true,
     [](Image& im) {
       FindFeature(im, 3000)->referenceId = 3399;
       FindFeature(im, 3399)->referenceId = 3000;
     },
     "feature 3000: its reference chain comes back to it"},
    {"ReferenceCycleComingDown", false,
     [](Image& im) {
       FindFeature(im, 3000)->referenceId = 3399;
       FindFeature(im, 3399)->referenceId = 3000;
     },
     "feature 3399: its reference chain comes back to it"},
};

class ImageCheckLateFeatures : public ::testing::TestWithParam<LateCase> {};

TEST_P(ImageCheckLateFeatures, FirstBrokenRuleIsFound) {
  const LateCase& c = GetParam();
  Image im = BaseImage();
  const Image::Feature model = *FindFeature(im, 13);
  for (int64_t i = 0; i < 400; ++i) {
    Image::Feature f = model;
    f.id = c.rising ? 3000 + i : 3399 - i;
    im.features.push_back(f);
  }
  c.spoil(im);
  EXPECT_EQ(QAXSpecCheckDocImage(im), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageCheckLateFeatures, ::testing::ValuesIn(kLateCases),
                         [](const ::testing::TestParamInfo<LateCase>& i) { return i.param.name; });

// Feature 10 lists, in values, the features that follow it: 15 on, a hundred of them, past a
// word of presence bits; some missing, the list rising or coming down, and at last perhaps a
// feature below all others.
struct ListedCase {
  const char* name;
  bool comingDown;
  int64_t last;                 // the list names 15..last; the features are 15..114
  std::vector<int64_t> missing; // of 15..114
  bool lowerAtLast;
  std::string text;
};

const ListedCase kListedCases[] = {
    {"Sound", false, 114, {}, false, ""},
    {"OneMissing", false, 114, {70}, false, "feature 10: a value naming no feature 70"},
    {"FirstAndLastMissing",
     false,
     114,
     {15, 114},
     false,
     "feature 10: a value naming no feature 15"},
    {"NamingPastTheLast", false, 115, {}, false, "feature 10: a value naming no feature 115"},
    {"TwoMissingComingDown",
     true,
     114,
     {40, 70},
     false,
     "feature 10: a value naming no feature 70"},
    {"SoundThenALowerFeature", false, 114, {}, true, ""},
    {"OneMissingThenALowerFeature",
     false,
     114,
     {70},
     true,
     "feature 10: a value naming no feature 70"},
};

// A copy of iModel under another identifier, added last.
Image::Feature& AddCopy(Image& ioImage, const Image::Feature& iModel, int64_t iId) {
  ioImage.features.push_back(iModel);
  ioImage.features.back().id = iId;
  return ioImage.features.back();
}

class ImageCheckListedFurtherOn : public ::testing::TestWithParam<ListedCase> {};

TEST_P(ImageCheckListedFurtherOn, FirstMissingInTheValuesOrder) {
  const ListedCase& c = GetParam();
  Image im = BaseImage();
  Image::Feature& chapter = *FindFeature(im, 10);
  for (int64_t i = 0; i <= c.last - 15; ++i)
    chapter.values.push_back(
        {"Components", int(i + 1), Image::FeatureRef{c.comingDown ? c.last - i : 15 + i}});
  const Image::Feature model = *FindFeature(im, 13);
  for (int64_t id = 15; id <= 114; ++id)
    if (std::find(c.missing.begin(), c.missing.end(), id) == c.missing.end())
      AddCopy(im, model, id);
  if (c.lowerAtLast)
    AddCopy(im, model, 5);
  EXPECT_EQ(QAXSpecCheckDocImage(im), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageCheckListedFurtherOn, ::testing::ValuesIn(kListedCases),
                         [](const ::testing::TestParamInfo<ListedCase>& i) {
                           return i.param.name;
                         });

// Owners one after another, each naming in values the four features that follow it (15 names
// 16..19, 20 names 21..24, and so on): some missing, or the last owner's list with a gap, or at
// last a feature below all others. The first owner naming a missing feature is found.
struct OwnersCase {
  const char* name;
  std::vector<int64_t> missing; // of the named features 16..34
  bool gapInLast;               // the last owner names 31, 32, 34 only
  bool lowerAtLast;
  std::string text;
};

const OwnersCase kOwnersCases[] = {
    {"Sound", {}, false, false, ""},
    {"FirstOwnerMissingOne", {17}, false, false, "feature 15: a value naming no feature 17"},
    {"LastOwnerMissingItsLast", {34}, false, false, "feature 30: a value naming no feature 34"},
    {"TwoOwnersMissing", {28, 19}, false, false, "feature 15: a value naming no feature 19"},
    {"MissingThenALowerFeature", {23}, false, true, "feature 20: a value naming no feature 23"},
    {"GapInTheLastOwnersList", {}, true, false, ""},
    {"GapInTheLastOwnersListOneMissing",
     {32},
     true,
     false,
     "feature 30: a value naming no feature 32"},
};

class ImageCheckOwnersOfFollowers : public ::testing::TestWithParam<OwnersCase> {};

TEST_P(ImageCheckOwnersOfFollowers, FirstOwnerNamingAMissingFeature) {
  const OwnersCase& c = GetParam();
  Image im = BaseImage();
  const Image::Feature model = *FindFeature(im, 13);
  auto missing = [&](int64_t iId) {
    return std::find(c.missing.begin(), c.missing.end(), iId) != c.missing.end();
  };
  for (int64_t owner = 15; owner <= 30; owner += 5) {
    Image::Feature& o = AddCopy(im, model, owner);
    int pos = 1;
    for (int64_t named = owner + 1; named <= owner + 4; ++named)
      if (!(c.gapInLast && owner == 30 && named == 33))
        o.values.push_back({"Components", pos++, Image::FeatureRef{named}});
    for (int64_t id = owner + 1; id <= owner + 4; ++id)
      if (!missing(id))
        AddCopy(im, model, id);
  }
  if (c.lowerAtLast)
    AddCopy(im, model, 5);
  EXPECT_EQ(QAXSpecCheckDocImage(im), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageCheckOwnersOfFollowers, ::testing::ValuesIn(kOwnersCases),
                         [](const ::testing::TestParamInfo<OwnersCase>& i) {
                           return i.param.name;
                         });

} // namespace
