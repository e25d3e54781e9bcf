// The soundness rules of a document image, checked before it is saved and after it is loaded:
// identifiers positive and unique; every feature's container and start-up present; every
// reference, father and feature value naming a feature of the image; no cycle along references,
// fathers or super start-ups; attribute definitions of valid kinds, unique per owner; values at
// positions >= -1, unique per attribute and position, no NaN.
//
// The checker takes a document as it streams by: the header (an image whose features it
// ignores), then each feature. What a feature names further on is settled at End. After the
// first broken rule it ignores the rest and keeps that finding. While features come rising and
// name only features before them (but in values), it keeps a bit per identifier and the values
// naming features further on. After that, what it keeps of each feature until End is a few
// bytes: its identifier, reference, father and the features its values name, as differences,
// packed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "QAXSpecDocImage.h"

class QAXSpecDocImageChecker {
public:
  enum Rule {
    Sound,
    MissingFeature, // a reference, father or feature value naming no feature of the image
    Unsound,        // any other rule
  };
  struct Finding {
    Rule rule = Sound;
    std::string text; // the first broken rule, naming the row ("feature 12: ..."); "" when sound
    explicit operator bool() const { return rule != Sound; }
  };

  void Header(const QAXSpecDocImage& iHeader);
  // Room for about that many features (a hint: a reader passes the count its file states).
  void Expect(size_t iFeatures);
  void Feature(const QAXSpecDocImage::Feature& iFeature);
  // The finding once every feature went by.
  const Finding& End();
  const Finding& Current() const { return _finding; }

private:
  // One feature as kept: its identifier, then what it names.
  struct Kept {
    int64_t id = 0, reference = 0, father = 0;
    size_t values = 0; // the features named by values, read with NextValue
  };
  class Reader;
  void Fail(Rule iRule, std::string iText);
  void DenseEnd(int64_t iLow, int64_t iHigh);
  void SparseEnd();
  void Keep(const QAXSpecDocImage::Feature& iFeature);
  // Whether the feature keeps every feature so far settled (see _settled).
  bool Settles(const QAXSpecDocImage::Feature& iFeature) const;
  bool Present(int64_t iId) const; // while settled
  // While settled: whether the features iFirst on, iLength of them, are all present.
  bool RunPresent(int64_t iFirst, size_t iLength) const;
  void Pend(int64_t iId);                 // the feature's values naming no feature yet
  unsigned char* PendRoom(size_t iBytes); // where the next pending feature goes
  // The open run: dropped when present by now, else written.
  void CloseOpen();
  // The settled checks of a feature like the last ones (same container, start-up found, no
  // added attributes); false when it takes the general path, nothing done.
  bool SettledFeature(const QAXSpecDocImage::Feature& iFeature);
  void GeneralFeature(const QAXSpecDocImage::Feature& iFeature);
  void SetPresent(int64_t iId); // while settled, rising
  void Unsettle();              // keeps the settled features, as End reads them
  void DropPending();
  void SettledEnd();
  void Place(int64_t iId);
  // Fails on the first broken rule; gathers the features the values name (only those not
  // before it when iSettles).
  void CheckValues(const QAXSpecDocImage::Feature& iFeature, bool iSettles);
  // One value's own rules; false once failed.
  bool CheckValue(const QAXSpecDocImage::Feature& iFeature, const QAXSpecDocImage::Value& iValue,
                  bool iSettles);

  Finding _finding;
  std::unordered_set<int64_t> _containers;
  int64_t _lastContainer = 0;                               // the last one found, 0 none
  std::unordered_set<std::string> _startUps;                // catalog '\n' name
  std::vector<std::pair<std::string, std::string>> _placed; // catalog and name, by place - 1
  std::string _key, _lastCatalog, _lastStartUp;
  bool _lastKnown = false;
  uint32_t _lastPlace = 0;                // of the last start-up found, 0 unknown
  std::vector<unsigned char> _placeFound; // by place: a feature's start-up found there
  // Per feature: the identifier's difference to the previous one, a flag word (reference,
  // father), the reference's and father's differences to the identifier, the number of feature
  // values and their targets' differences; varints, zigzag-coded where signed.
  // In blocks, filled one after another: growing never copies what is kept.
  struct Block {
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0, room = 0;
  };
  unsigned char* Room(size_t iBytes); // where the next feature goes, that many bytes free
  std::vector<Block> _kept;
  size_t _keptBytes = 0;
  size_t _count = 0;
  int64_t _lastId = 0, _low = 0, _high = 0;
  bool _rising = true; // each identifier above all before it
  // While rising and close together: a bit per identifier from the lowest, set by Keep.
  std::vector<uint64_t> _present;
  bool _bitsKept = true;
  // While each feature's identifier rises, close to those before, and what it names came before
  // it: End has nothing to settle, and only the presence bits are kept.
  bool _settled = true;
  uint64_t _span = 0; // while settled: the bits from the lowest that may be set
  // While settled: values naming features not yet present.
  std::unique_ptr<unsigned char[]> _pending;
  size_t _pendingSize = 0, _pendingRoom = 0;
  int64_t _lastPending = 0;
  // The last feature pended when its targets were one run of consecutive identifiers, not yet
  // written: mostly features that follow it closely, present by the next one pended.
  int64_t _openId = 0, _openFirst = 0;
  size_t _openLength = 0;      // 0: none open
  std::vector<int64_t> _named; // the feature's values' targets, while it is checked
  std::vector<std::pair<std::string_view, int>> _valueKeys;
  // The dictionary places and positions of the last few values found unique, all places known.
  std::vector<uint32_t> _layoutWords;
  std::vector<int> _layoutPositions;
  std::vector<std::pair<std::string, int>> _layoutTexts; // of the last found so without places
};

// "" when the image is sound, else the first broken rule.
std::string QAXSpecCheckDocImage(const QAXSpecDocImage& iImage);
