// A document filled from the store's stream (platform internal): containers (those of an unknown
// type kept aside, with their features, so nothing is lost), catalogs made from the embedded
// start-up definitions over the files' current ones, features with their references, fathers,
// added attributes and local values, and the reverse index. A value that contradicts its
// attribute's definition makes the document unreadable.
//
// Each feature is made as it arrives, linked to its reference and father when they came before
// it (they nearly always do: they were made first), and its values are entered at once when the
// attributes of its reference chain are known; what names a feature further on waits for Finish.
// A feature value holds the identifier it names (an integer, which a feature slot never holds
// otherwise) until Finish puts the feature there, in the same walk that builds the reverse index.
// That walk visits only the features holding values that name features or links (one pointer
// each, listed as their values come), unless values came out of member order: then every member.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "QAXSpecDocImage.h"
#include "QAXSpecDocStream.h"

class QAXDocument;
class QAXSpecDocState;
class QAXSpecFeature;
class QAXSpecAttrKeyImpl;
class QAXSpecContainer;
struct QAXSpecStartUpData;

namespace qax::spec {

class DocumentSink : public QAXSpecDocSink {
public:
  explicit DocumentSink(QAXDocument* iDocument);
  ~DocumentSink() override;

  void Header(const QAXSpecDocImage& iHeader) override;
  void Feature(QAXSpecDocImage::Feature& ioFeature) override;
  // True when the whole document is read; false with the reason, the document then holding part
  // of it.
  bool Finish(std::string& oReason);

private:
  struct Unlinked {
    QAXSpecFeature* feature;
    int64_t reference;
    int64_t father;
    std::string fatherAttr;
    uint32_t fatherAttrWord;
  };
  QAXSpecFeature* StartUp(const QAXSpecDocImage::Feature& iFeature);
  // Run for each feature read: made inline where features are made.
  [[gnu::always_inline]] inline bool Link(QAXSpecFeature* iFeature, int64_t iReference,
                                          int64_t iFather, const std::string& iFatherAttr,
                                          uint32_t iFatherAttrWord, bool iFinal);
  bool OriginStartUp(QAXSpecFeature* iFeature);
  // iData: iMade's start-up data.
  bool Values(QAXSpecDocImage::Feature& iFeature, QAXSpecFeature* iMade,
              const QAXSpecStartUpData* iData);
  bool UngroupedValues(QAXSpecDocImage::Feature& iFeature, QAXSpecFeature* iMade);
  // Run for each attribute's values: made inline in the two loops over them.
  [[gnu::always_inline]] inline bool Value(int64_t iId,
                                           std::vector<QAXSpecDocImage::Value>& iValues,
                                           QAXSpecFeature* iMade, size_t iBegin, size_t iEnd,
                                           int iAttr);
  [[gnu::noinline, gnu::cold]] bool BadRun(int64_t iId, const std::string& iAttr,
                                           const char* iWhat);
  bool NamedFeatures(QAXSpecFeature* iOwner);
  // FindKey of the feature, remembered by start-up and attribute for features that add none.
  // Two places for each: a few keys whose places meet do not keep putting each other out.
  [[gnu::always_inline]] const QAXSpecAttrKeyImpl* KeyOf(const QAXSpecFeature* iFeature,
                                                         int iAttr) {
    if (iFeature == _keyFeature && _keyData) {
      const size_t place = KeyPlace(_keyData, iAttr);
      const KnownKey& known = _keys[place];
      if (known.data == _keyData && known.attr == iAttr) [[likely]]
        return known.key;
      const KnownKey& other = _keys[place ^ 1];
      if (other.data == _keyData && other.attr == iAttr)
        return other.key;
    }
    return NewKeyOf(iFeature, iAttr);
  }
  const QAXSpecAttrKeyImpl* NewKeyOf(const QAXSpecFeature* iFeature, int iAttr);
  // Start-ups' data may lie a multiple of the table's span apart: every bit of the address and
  // the number takes part, the top ones kept.
  static size_t KeyPlace(const QAXSpecStartUpData* iData, int iAttr) {
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
    const uint64_t h =
        ((uint64_t(reinterpret_cast<uintptr_t>(iData)) >> 4) + uint64_t(uint32_t(iAttr)) * kMix) *
        kMix;
    return size_t(h >> (64 - kKnownKeyBits));
  }
  // A feature holding a value that names features or links, in the order its values came.
  void Pointing(QAXSpecFeature* iOwner);
  void ForgetNamed();
  // iWord: the name's place in the file's dictionary, 0 when unknown.
  [[gnu::always_inline]] int AttrNumber(const std::string& iName, uint32_t iWord) {
    // A name met before at this place of the dictionary: no text compared.
    if (iWord != 0 && iWord < _byWord.size() && _byWord[iWord] != 0)
      return _byWord[iWord];
    return NewAttrNumber(iName, iWord);
  }
  int NewAttrNumber(const std::string& iName, uint32_t iWord);
  int AttrNumberOf(const std::string& iName);
  bool Bad(const QAXSpecDocImage::Feature& iFeature, const std::string& iWhat);
  bool Bad(int64_t iId, const std::string& iWhat);
  bool BadValue(const QAXSpecFeature* iOwner, int iAttr, const std::string& iWhat);

  QAXDocument* _doc;
  QAXSpecDocState& _state;
  QAXSpecDocImage _header;
  bool _failed = false;
  bool _finished = false;
  std::string _reason;
  std::vector<Unlinked> _unlinked;
  std::unordered_set<const QAXSpecFeature*> _waitingChains; // reference chain not whole yet
  std::vector<QAXSpecDocImage::Feature> _waiting;           // their values, in arrival order
  std::unordered_set<QAXSpecFeature*> _unordered; // got an instance older than their last one
  struct Remembered {
    std::string name;
    int number = 0;
  };
  std::array<Remembered, 64> _remembered;
  std::vector<int> _byWord; // attribute numbers by place in the file's dictionary, 0: not yet
  // The start-ups met last, by container and name: features of one start-up come in runs.
  struct KnownStartUp {
    int64_t container = 0;
    std::string catalog, name;
    QAXSpecFeature* startUp = nullptr;
  };
  std::array<KnownStartUp, 4> _startUps;
  size_t _nextStartUp = 0;
  // The start-ups found by their place in the file's start-ups, with the container they serve.
  struct PlacedStartUp {
    int64_t container = 0;
    QAXSpecFeature* startUp = nullptr;
  };
  std::vector<PlacedStartUp> _byPlace;
  std::vector<int> _numbers; // the attribute numbers of a feature's values, kept for its room
  QAXSpecContainer* _lastContainer = nullptr; // that of the feature before
  struct KnownKey {
    const QAXSpecStartUpData* data = nullptr;
    int attr = 0;
    const QAXSpecAttrKeyImpl* key = nullptr;
  };
  static constexpr int kKnownKeyBits = 8;
  static constexpr size_t kKnownKeys = size_t(1) << kKnownKeyBits;
  std::array<KnownKey, kKnownKeys> _keys;
  const QAXSpecFeature* _keyFeature = nullptr;  // the feature last asked, and its start-up's data
  const QAXSpecStartUpData* _keyData = nullptr; // (null: FindKey answers)
  // The features Finish must visit, in member order while _pointingInOrder (else every member
  // is visited).
  std::vector<QAXSpecFeature*> _pointing;
  bool _pointingInOrder = true;
  size_t _pointingContainer = 0; // the place among the containers of the last one's
};

} // namespace qax::spec
