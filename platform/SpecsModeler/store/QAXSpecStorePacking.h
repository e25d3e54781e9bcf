// Internal to the store: features packed into bytes (format version 2) and the header's bytes
// that the checksum covers. A packed feature holds what its row held in version 1; identifiers
// are written as differences (to the previous feature for its own, to itself for its reference,
// father and feature values), time stamps as differences too, and a name "<base>.<number>" as
// its base (a dictionary word) and the number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "QAXSpecDocImage.h"
#include "QAXSpecStoreCodec.h"

namespace qax::store {

// What both sides of a feature stream carry from one feature to the next.
struct PackState {
  int64_t id = 0;
  int64_t container = 0;
  int64_t created = 0;
};

class FeaturePacker {
public:
  explicit FeaturePacker(const QAXSpecDocImage& iHeader);
  // Appends the feature to the encoder's bytes. Its start-up must be one of the header's.
  void Pack(const QAXSpecDocImage::Feature& iFeature, Encoder& ioOut);

private:
  std::unordered_map<std::string, uint64_t> _startUps; // catalog '\n' name -> index
  std::string _key;
  const std::pair<const std::string, uint64_t>* _last = nullptr; // the last start-up found
  std::string _lastCatalog, _lastName;                           // and its texts
  uint32_t _lastPlace = 0; // the last feature's start-up place, 0 unknown
  PackState _state;
};

class FeatureUnpacker {
public:
  explicit FeatureUnpacker(const QAXSpecDocImage& iHeader);
  ~FeatureUnpacker();
  // Reads the next feature. Throws Failure (Corrupted) on bad bytes. The image answered is one
  // of the unpacker's own, kept for features like it (of its start-up and the base of its name)
  // that come later: those are alike, so most of what the last one left there (texts, values
  // and their room) is already in place; texts whose place (start-up, dictionary word) is the
  // one noted there are not even compared. The caller may take what it holds, as a sink may
  // (QAXSpecDocSink::Feature); the image is overwritten by a later feature.
  QAXSpecDocImage::Feature& Unpack(Decoder& ioIn);

private:
  static constexpr size_t kSlots = 64; // by start-up and the dictionary word of the base
  // The header's start-ups, which do not change while its features are read.
  const QAXSpecStartUpDef* _startUps;
  size_t _startUpCount;
  std::unique_ptr<QAXSpecDocImage::Feature> _slots[kSlots]; // made when first needed
  struct NameNumber {
    uint64_t value = 0;
    size_t size = 2;            // of text
    char text[24] = {'.', '0'}; // '.' and the digits of value
  };
  // Below it a number's successor is counted up in its digits (names pack no longer numbers).
  static constexpr uint64_t kPlainNumbers = 1000000000000000000;
  NameNumber _numbers[kSlots]; // of the name of the last one in each slot
  // What the texts of the image in each slot were made of, so that the same again is not even
  // compared (a text taken since is empty, which the size tells).
  struct Made {
    uint32_t nameWord = 0;      // the dictionary word of the name's base, 0 none or unknown
    bool lateIsStartUp = false; // the late type is the start-up's name
  };
  Made _made[kSlots];
  PackState _state;
};

// The bytes of everything but the features, in a fixed order (properties by key, containers and
// start-ups as listed): what the checksum covers besides the packed features.
std::vector<unsigned char> HeaderBytes(const QAXSpecDocImage& iHeader, uint64_t iFeatureCount);

// The checksum of a document: its header's bytes and the sum of its packed features' bytes.
uint64_t ContentChecksum(const QAXSpecDocImage& iHeader, uint64_t iFeatureCount,
                         uint64_t iPackedSum);
uint64_t PreviewChecksum(const QAXSpecDocImage::Octets& iPreview);

} // namespace qax::store
