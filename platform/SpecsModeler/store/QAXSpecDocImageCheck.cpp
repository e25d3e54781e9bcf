#include "QAXSpecDocImageCheck.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

using Image = QAXSpecDocImage;

std::string CheckAttrDef(const QAXSpecAttrDef& iDef) {
  if (iDef.name.empty())
    return "an attribute without a name";
  const std::string what = "attribute \"" + iDef.name + "\": ";
  if (!QAXSpecAttrKindIsValid(iDef.kind))
    return what + "unknown kind " + std::to_string(iDef.kind);
  if (iDef.kind == QAXSpecKindList) {
    if (!QAXSpecAttrKindIsElement(iDef.elementKind))
      return what + "unknown element kind " + std::to_string(iDef.elementKind);
  } else if (iDef.elementKind != QAXSpecKindNone) {
    return what + "an element kind on a kind that is not a list";
  }
  if (iDef.quality != QAXSpecQualityComponent && iDef.quality != QAXSpecQualityReference)
    return what + "unknown quality " + std::to_string(iDef.quality);
  switch (iDef.defaultValue.index()) {
  case 0:
    break;
  case 1:
    if (iDef.kind != QAXSpecKindInteger && iDef.kind != QAXSpecKindBoolean)
      return what + "an integer default on another kind";
    if (iDef.kind == QAXSpecKindBoolean && std::get<int64_t>(iDef.defaultValue) != 0 &&
        std::get<int64_t>(iDef.defaultValue) != 1)
      return what + "a boolean default other than 0 or 1";
    break;
  case 2:
    if (iDef.kind != QAXSpecKindReal)
      return what + "a real default on another kind";
    if (std::isnan(std::get<double>(iDef.defaultValue)))
      return what + "a default that is NaN";
    break;
  case 3:
    if (iDef.kind != QAXSpecKindString)
      return what + "a text default on another kind";
    break;
  }
  return {};
}

std::string CheckAttrDefs(const std::vector<QAXSpecAttrDef>& iDefs) {
  std::unordered_set<std::string_view> names;
  for (const QAXSpecAttrDef& d : iDefs) {
    if (std::string e = CheckAttrDef(d); !e.empty())
      return e;
    if (!names.insert(d.name).second)
      return "attribute \"" + d.name + "\" defined twice";
  }
  return {};
}

// Follows "parent" links (0: none) from every node; answers a node on a cycle, or 0.
int64_t FindCycle(const std::vector<std::pair<int64_t, int64_t>>& iParentOf,
                  const std::unordered_map<int64_t, size_t>& iIndex) {
  std::vector<char> state(iParentOf.size(), 0); // 0 new, 1 on the current walk, 2 done
  std::vector<size_t> walk;
  for (size_t start = 0; start < iParentOf.size(); ++start) {
    size_t i = start;
    walk.clear();
    while (state[i] == 0) {
      state[i] = 1;
      walk.push_back(i);
      int64_t parent = iParentOf[i].second;
      if (parent == 0)
        break;
      i = iIndex.at(parent);
      if (state[i] == 1)
        return iParentOf[i].first;
    }
    for (size_t w : walk)
      state[w] = 2;
  }
  return 0;
}

std::string FeatureText(int64_t iId) {
  return "feature " + std::to_string(iId) + ": ";
}

std::string CheckValues(const Image::Feature& iFeature,
                        const std::unordered_map<int64_t, size_t>& iFeatures,
                        std::vector<std::pair<std::string_view, int>>& ioKeys) {
  ioKeys.clear();
  for (const Image::Value& v : iFeature.values) {
    auto what = [&] {
      return FeatureText(iFeature.id) + "value \"" + v.attr + "\" at " + std::to_string(v.pos) +
             ": ";
    };
    if (v.attr.empty())
      return FeatureText(iFeature.id) + "a value without an attribute name";
    if (v.pos < -1)
      return what() + "a position below -1";
    if (v.pos == -1 && v.data.index() != 0)
      return what() + "the empty-list marker holds a value";
    if (const double* r = std::get_if<double>(&v.data); r && std::isnan(*r))
      return what() + "a real that is NaN";
    if (const Image::FeatureRef* f = std::get_if<Image::FeatureRef>(&v.data);
        f && !iFeatures.count(f->id))
      return what() + "no feature " + std::to_string(f->id);
    ioKeys.emplace_back(v.attr, v.pos);
  }
  std::sort(ioKeys.begin(), ioKeys.end());
  auto dup = std::adjacent_find(ioKeys.begin(), ioKeys.end());
  if (dup != ioKeys.end())
    return FeatureText(iFeature.id) + "two values of \"" + std::string(dup->first) + "\" at " +
           std::to_string(dup->second);
  return {};
}

std::string CheckStartUps(const Image& iImage) {
  std::unordered_map<std::string, size_t> byKey; // catalog + '\n' + name
  for (size_t i = 0; i < iImage.startUps.size(); ++i) {
    const QAXSpecStartUpDef& s = iImage.startUps[i];
    if (s.name.empty())
      return "a start-up without a name";
    if (!byKey.emplace(s.catalog + '\n' + s.name, i).second)
      return "start-up \"" + s.name + "\" of catalog \"" + s.catalog + "\" defined twice";
    if (std::string e = CheckAttrDefs(s.attrs); !e.empty())
      return "start-up \"" + s.name + "\": " + e;
  }
  std::vector<std::pair<int64_t, int64_t>> superOf;
  std::unordered_map<int64_t, size_t> index;
  for (size_t i = 0; i < iImage.startUps.size(); ++i) {
    const QAXSpecStartUpDef& s = iImage.startUps[i];
    int64_t parent = 0;
    if (!s.superName.empty()) {
      auto it = byKey.find(s.catalog + '\n' + s.superName);
      if (it == byKey.end())
        return "start-up \"" + s.name + "\": no super start-up \"" + s.superName + "\"";
      parent = int64_t(it->second) + 1;
    }
    superOf.emplace_back(int64_t(i) + 1, parent);
    index.emplace(int64_t(i) + 1, i);
  }
  if (int64_t c = FindCycle(superOf, index))
    return "start-up \"" + iImage.startUps[size_t(c - 1)].name + "\" is its own super start-up";
  return {};
}

} // namespace

std::string QAXSpecCheckDocImage(const QAXSpecDocImage& iImage) {
  std::unordered_set<std::string_view> keys;
  for (const Image::Property& p : iImage.properties) {
    if (!keys.insert(p.key).second)
      return "property \"" + p.key + "\" set twice";
    if (const double* r = std::get_if<double>(&p.value); r && std::isnan(*r))
      return "property \"" + p.key + "\" is NaN";
  }
  std::unordered_set<int64_t> containers;
  for (const Image::Container& c : iImage.containers) {
    if (c.id <= 0)
      return "container " + std::to_string(c.id) + ": not a positive identifier";
    if (!containers.insert(c.id).second)
      return "container " + std::to_string(c.id) + ": identifier used twice";
  }
  if (std::string e = CheckStartUps(iImage); !e.empty())
    return e;
  std::unordered_set<std::string> startUps;
  for (const QAXSpecStartUpDef& s : iImage.startUps)
    startUps.insert(s.catalog + '\n' + s.name);

  std::unordered_map<int64_t, size_t> features;
  features.reserve(iImage.features.size());
  for (size_t i = 0; i < iImage.features.size(); ++i) {
    int64_t id = iImage.features[i].id;
    if (id <= 0)
      return FeatureText(id) + "not a positive identifier";
    if (!features.emplace(id, i).second)
      return FeatureText(id) + "identifier used twice";
  }
  std::vector<std::pair<int64_t, int64_t>> referenceOf, fatherOf;
  referenceOf.reserve(iImage.features.size());
  fatherOf.reserve(iImage.features.size());
  std::vector<std::pair<std::string_view, int>> valueKeys;
  std::string key;
  for (const Image::Feature& f : iImage.features) {
    if (!containers.count(f.containerId))
      return FeatureText(f.id) + "no container " + std::to_string(f.containerId);
    key.assign(f.startUpCatalog).append(1, '\n').append(f.startUp);
    if (!startUps.count(key))
      return FeatureText(f.id) + "no start-up \"" + f.startUp + "\"";
    if (f.referenceId != 0 && !features.count(f.referenceId))
      return FeatureText(f.id) + "no reference feature " + std::to_string(f.referenceId);
    if (f.fatherId != 0 && !features.count(f.fatherId))
      return FeatureText(f.id) + "no father feature " + std::to_string(f.fatherId);
    if (std::string e = CheckAttrDefs(f.addedAttrs); !e.empty())
      return FeatureText(f.id) + e;
    if (std::string e = CheckValues(f, features, valueKeys); !e.empty())
      return e;
    referenceOf.emplace_back(f.id, f.referenceId);
    fatherOf.emplace_back(f.id, f.fatherId);
  }
  if (int64_t c = FindCycle(referenceOf, features))
    return FeatureText(c) + "its reference chain comes back to it";
  if (int64_t c = FindCycle(fatherOf, features))
    return FeatureText(c) + "its father chain comes back to it";
  return {};
}
