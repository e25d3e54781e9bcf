// A document as the store's stream (platform internal): the header holds its properties and
// preview, every container with the catalogs opened in it and the definition of every start-up
// its features use (and their super start-ups); then every feature with its local values, one at
// a time, in container and member order. Links are written as link names, never resolved.
#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "QAXSpecDocImage.h"
#include "QAXSpecDocStream.h"

class QAXDocument;
class QAXSpecContainer;
class QAXSpecAttrKeyImpl;
class QAXSpecFeature;
struct QAXSpecStartUpData;

namespace qax::spec {

class DocumentSource : public QAXSpecDocSource {
public:
  explicit DocumentSource(QAXDocument* iDocument);

  const QAXSpecDocImage& Header() override { return _header; }
  const QAXSpecDocImage::Feature* Next() override;

private:
  void UseStartUp(const QAXSpecFeature* iStartUp);
  void UseValuesOf(uint32_t iPlace);
  // iOwnKeys: the feature has attributes of its own.
  void AddValues(const QAXSpecFeature* iFeature, bool iOwnKeys,
                 std::vector<QAXSpecDocImage::Value>& oValues);
  static constexpr int kNoFather = INT_MIN;
  static constexpr int kKnownKeyBits = 8;
  static constexpr size_t kKnownKeys = size_t(1) << kKnownKeyBits;
  static constexpr int kCachedNames = 1 << 16;
  static constexpr size_t kKeptValues = 1024;
  struct KnownKey {
    const QAXSpecStartUpData* data = nullptr;
    const QAXSpecFeature* reference = nullptr;
    int attr = 0;
    bool set = false;
    const QAXSpecAttrKeyImpl* key = nullptr;
  };

  const std::string& NameOf(int iAttr) {
    if (iAttr >= 0 && size_t(iAttr) < _attrNames.size() && _attrNames[size_t(iAttr)])
      return *_attrNames[size_t(iAttr)];
    return NewName(iAttr);
  }
  const std::string& NewName(int iAttr);
  // The key of a feature without attributes of its own: features sharing their start-up and
  // reference find the same one.
  const QAXSpecAttrKeyImpl* KeyOf(const QAXSpecFeature* iFeature, const QAXSpecStartUpData* iData,
                                  const QAXSpecFeature* iReference, int iAttr) {
    // Start-ups and references may lie a multiple of the table's span apart: every bit of both
    // addresses and the number takes part, the top ones kept.
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
    const uint64_t h = (((uint64_t(reinterpret_cast<std::uintptr_t>(iData)) >> 4) * kMix +
                         (uint64_t(reinterpret_cast<std::uintptr_t>(iReference)) >> 4)) *
                            kMix +
                        uint64_t(uint32_t(iAttr))) *
                       kMix;
    KnownKey& known = _keys[size_t(h >> (64 - kKnownKeyBits))];
    if (known.set && known.data == iData && known.reference == iReference && known.attr == iAttr)
      return known.key;
    return NewKey(known, iFeature, iData, iReference, iAttr);
  }
  const QAXSpecAttrKeyImpl* NewKey(KnownKey& oKnown, const QAXSpecFeature* iFeature,
                                   const QAXSpecStartUpData* iData,
                                   const QAXSpecFeature* iReference, int iAttr);

  QAXSpecDocImage _header;
  QAXSpecDocImage::Feature _feature;
  // Each start-up's place in the header's start-ups (1 on); one of the same catalog and name as
  // another shares its place.
  std::unordered_map<const void*, uint32_t> _dataSeen;
  std::map<std::pair<std::string, std::string>, uint32_t> _startUpsSeen;
  std::vector<QAXSpecContainer*> _containers;
  size_t _container = 0;
  QAXSpecFeature* _next = nullptr;
  bool _started = false;                         // _feature holds the texts below
  const QAXSpecStartUpData* _lastData = nullptr; // whose texts _feature holds
  int _lastFatherAttr = kNoFather;               // whose name _feature holds
  std::vector<const std::string*> _attrNames;    // by attribute number, as met
  // The values' room of each start-up by its place (0: unknown); _feature.values holds that of
  // _valuesOf.
  std::vector<std::vector<QAXSpecDocImage::Value>> _parked;
  uint32_t _valuesOf = 0;
  KnownKey _keys[kKnownKeys];
};

} // namespace qax::spec
