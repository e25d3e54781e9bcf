// The soundness rules of a document image, checked before it is saved and after it is loaded:
// identifiers positive and unique; every feature's container and start-up present; every
// reference, father and feature value naming a feature of the image; no cycle along references,
// fathers or super start-ups; attribute definitions of valid kinds, unique per owner; values at
// positions >= -1, unique per attribute and position, no NaN.
//
// The checker takes a document as it streams by: the header (an image whose features it
// ignores), then each feature. What a feature names further on is settled at End. After the
// first broken rule it ignores the rest and keeps that finding.
#pragma once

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
  void Feature(const QAXSpecDocImage::Feature& iFeature);
  // The finding once every feature went by.
  const Finding& End();
  const Finding& Current() const { return _finding; }

private:
  void Fail(Rule iRule, std::string iText);
  void DenseEnd(int64_t iLow, int64_t iHigh);
  void SparseEnd();
  std::string CheckValues(const QAXSpecDocImage::Feature& iFeature);

  Finding _finding;
  std::unordered_set<int64_t> _containers;
  std::unordered_set<std::string> _startUps; // catalog '\n' name
  std::string _key, _lastCatalog, _lastStartUp;
  bool _lastKnown = false;
  std::vector<int64_t> _ids;
  // The reference and father each feature names, beside its identifier in _ids; 0: none.
  std::vector<int64_t> _referenceOf, _fatherOf;
  std::vector<std::pair<int64_t, int64_t>> _featureValues; // (feature, named)
  std::vector<std::pair<std::string_view, int>> _valueKeys;
};

// "" when the image is sound, else the first broken rule.
std::string QAXSpecCheckDocImage(const QAXSpecDocImage& iImage);
