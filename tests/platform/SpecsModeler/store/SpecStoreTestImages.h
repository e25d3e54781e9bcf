// Images for the store's tests: a small catalog-like document holding every kind of value, and
// helpers to compare what comes back and to look at files from outside.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <sys/stat.h>

#include "QAXSpecDocImage.h"
#include "KelvoryTestSupport.h"
#include "QAXSpecStoreResult.h"

namespace kelvory::test {

using Image = QAXSpecDocImage;

// Copies by the string's length, so a zero byte held inside the string is kept.
inline Image::Octets Bytes(const std::string& s) {
  return Image::Octets(s.begin(), s.end());
}

// The element kind counts for list attributes; scalars leave it at QAXSpecKindNone. The default
// value is not set here, so a test that needs one assigns it to the result.
inline QAXSpecAttrDef Attr(const char* iName, int iKind, int iElement = QAXSpecKindNone,
                           int iQuality = QAXSpecQualityComponent) {
  QAXSpecAttrDef a;
  a.name = iName;
  a.kind = iKind;
  a.elementKind = iElement;
  a.quality = iQuality;
  return a;
}

// The catalog is fixed to QAXCatalogModel and the late type repeats the start-up, so iStartUp has
// to name a start-up of that catalog. The default container 2 is the catalogContainer of
// BaseImage. Father, reference, instance counter and values are left for the caller to fill in.
inline Image::Feature Feature(int64_t iId, const char* iName, const char* iStartUp,
                              int64_t iContainer = 2) {
  Image::Feature f;
  f.id = iId;
  f.containerId = iContainer;
  f.name = iName;
  f.startUpCatalog = "QAXCatalogModel";
  f.startUp = iStartUp;
  f.lateType = iStartUp;
  f.created = 1700000000;
  f.modified = 1700000100;
  return f;
}

// Two containers, the chapter, description and value start-ups, a chapter with its default
// values, one description instantiated from them, and keyword values.
inline Image BaseImage() {
  Image im;
  im.documentType = "catalog";
  im.documentUuid = "6f1c2a9e-1b7d-4c3e-9a55-0d2f3e4b5a61";
  im.lastSaveTime = 1700000200;

  Image::Container root{1, "catalogRoot", "QAXFeatCont", "QAXFeatCont", false, true, {}};
  Image::Container app{2,
                       "catalogContainer",
                       "QAXFeatCont",
                       "catalogContainer",
                       true,
                       false,
                       {"Literals.feat", "QAXCatalogModel.feat"}};
  im.containers = {root, app};

  // The name and catalog given here are what a feature's startUp and startUpCatalog must match;
  // the features below refer to these definitions by text, not by index.
  QAXSpecStartUpDef chapter{"QAXCatalogChapter", "QAXCatalogModel", "", {}};
  chapter.attrs = {
      Attr("Name", QAXSpecKindString), Attr("kindIsEndChapter", QAXSpecKindInteger),
      Attr("DefaultValues", QAXSpecKindFeature),
      Attr("Descriptions", QAXSpecKindList, QAXSpecKindFeature),
      Attr("Components", QAXSpecKindList, QAXSpecKindFeature, QAXSpecQualityReference)};
  QAXSpecStartUpDef description{"QAXCatalogDescription", "QAXCatalogModel", "", {}};
  description.attrs = {Attr("Name", QAXSpecKindString),
                       Attr("ItIsAChapter", QAXSpecKindBoolean),
                       Attr("ExternalObject", QAXSpecKindLink),
                       Attr("ImgData", QAXSpecKindList, QAXSpecKindOctet),
                       Attr("KeywordsValues", QAXSpecKindList, QAXSpecKindFeature),
                       Attr("LocalStamp", QAXSpecKindList, QAXSpecKindInteger)};
  QAXSpecStartUpDef value{"QAXCatalogValue", "QAXCatalogModel", "", {}};
  value.attrs = {Attr("KeywordRef", QAXSpecKindFeature, QAXSpecKindNone, QAXSpecQualityReference),
                 Attr("ValueDouble", QAXSpecKindReal)};
  im.startUps = {chapter, description, value};

  Image::Feature ch = Feature(10, "QAXSU_Screws", "QAXCatalogChapter");
  // Single values sit at position 0 while list elements count from 1. The entries are already in
  // byte order of the attribute name, where capitals come before small letters, so Normalised
  // leaves this image unchanged.
  ch.values = {{"DefaultValues", 0, Image::FeatureRef{11}},
               {"Descriptions", 1, Image::FeatureRef{12}},
               {"Name", 0, std::string("Screws")},
               {"kindIsEndChapter", 0, int64_t(1)}};
  // Each parent link is written on both sides: feature 10 refers to 11 in DefaultValues, and 11
  // names 10 and that attribute as its father. Change one side and the other must follow.
  Image::Feature dv = Feature(11, "Screws", "QAXCatalogDescription");
  dv.fatherId = 10;
  dv.fatherAttr = "DefaultValues";
  // One instance has been made from this feature, namely 12 with the name "Screws.1". Feature 13
  // and its instance 14 repeat the pattern.
  dv.instanceCounter = 1;
  dv.values = {{"KeywordsValues", 1, Image::FeatureRef{13}}};
  Image::Feature desc = Feature(12, "Screws.1", "QAXCatalogDescription");
  desc.referenceId = 11;
  desc.fatherId = 10;
  desc.fatherAttr = "Descriptions";
  desc.values = {{"KeywordsValues", 1, Image::FeatureRef{14}}};
  Image::Feature kv = Feature(13, "Size", "QAXCatalogValue");
  kv.fatherId = 11;
  kv.fatherAttr = "KeywordsValues";
  kv.instanceCounter = 1;
  kv.values = {{"ValueDouble", 0, 0.0125}};
  // Holds no value of its own: the 0.0125 is stored on feature 13 alone, and 14 only points to it
  // through referenceId.
  Image::Feature kvi = Feature(14, "Size.1", "QAXCatalogValue");
  kvi.referenceId = 13;
  kvi.fatherId = 12;
  kvi.fatherAttr = "KeywordsValues";
  im.features = {ch, dv, desc, kv, kvi};
  return im;
}

// What Load answers for a saved image: values sorted by attribute and position, properties by
// key; everything else as it was.
inline Image Normalised(Image im) {
  for (Image::Feature& f : im.features)
    std::sort(f.values.begin(), f.values.end(), [](const Image::Value& a, const Image::Value& b) {
      // Positions are compared only when the attribute is the same. The sort is not stable, so the
      // result is fixed only while each pair of attribute and position occurs once in a feature.
      return a.attr != b.attr ? a.attr < b.attr : a.pos < b.pos;
    });
  std::sort(im.properties.begin(), im.properties.end(),
            [](const Image::Property& a, const Image::Property& b) { return a.key < b.key; });
  return im;
}

// The pointer goes into im.features and is good only until that vector grows or is replaced. The
// answer is null when no feature has the id.
inline Image::Feature* FindFeature(Image& im, int64_t iId) {
  for (Image::Feature& f : im.features)
    if (f.id == iId)
      return &f;
  return nullptr;
}

// What a file looks like from outside: its bytes and its modification time, or absence.
struct FileState {
  bool exists = false;
  std::string bytes;
  int64_t mtimeNs = 0;
  // Compares all three fields, so a file rewritten with the same bytes but a new time counts as
  // changed, and two absent files are equal.
  bool operator==(const FileState&) const = default;
};

// A failing stat of whatever cause answers as absence. Links are followed, so the state is that of
// the target.
inline FileState StateOf(const std::string& iPath) {
  FileState s;
  struct stat st {};
  if (::stat(iPath.c_str(), &st) != 0)
    return s;
  s.exists = true;
  // The seconds are widened before multiplying: 1700000000 s and 5 ns give 1700000000000000005,
  // which fits in 64 bits.
  s.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  // A directory or other special file exists and has a time, but its bytes stay empty.
  if (S_ISREG(st.st_mode))
    s.bytes = ReadFile(iPath);
  return s;
}

// Gives bare names of files and subdirectories alike, without descending. The set puts them in a
// fixed order, as the iterator promises none; a directory that cannot be opened throws.
inline std::set<std::string> Listing(const std::filesystem::path& iDir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(iDir))
    names.insert(e.path().filename().string());
  return names;
}

} // namespace kelvory::test
