// The complete content of one document file, as plain values: what QAXSpecStore writes and reads
// back whole. The feature modeler maps its containers and features to it and back; the image
// knows nothing of components, and the store knows nothing of what the values mean.
//
// Identifiers of containers and features are positive 64-bit integers assigned by the feature
// modeler (the persistent identifiers of link names); 0 in a reference or father field means
// "none". Vectors come back in the order they were saved, except two that have no order of
// their own: a feature's values come back sorted by attribute name (bytewise) and position, the
// properties by key.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "QAXSpecAttrDef.h"
#include "QAXSpecStartUpDef.h"

struct QAXSpecDocImage {
  using Octets = std::vector<unsigned char>;

  struct FeatureRef {
    int64_t id = 0; // a feature of this document
    bool operator==(const FeatureRef&) const = default;
  };

  // One local value. Integers and booleans are int64_t, reals double (never NaN), strings UTF-8
  // text, octet lists and link names Octets (any bytes, NUL included), features FeatureRef.
  // monostate is "no value": a null list element, or at position -1 the marker of a local empty
  // list.
  using Data = std::variant<std::monostate, int64_t, double, std::string, Octets, FeatureRef>;

  // Where names came from in the file read: their places in the file's dictionary of texts (1
  // on), 0 when unknown. Two names of one place in one file are the same text. Not content: they
  // take no part in comparisons.
  struct WordIndex {
    uint32_t index = 0;
    bool operator==(const WordIndex&) const { return true; }
  };
  struct WordIndexes {
    std::vector<uint32_t> of; // empty when unknown
    bool operator==(const WordIndexes&) const { return true; }
  };

  struct Value {
    std::string attr;
    int pos = 0; // 0 single value; 1..n list element; -1 the list is local and empty
    Data data;
    bool operator==(const Value&) const = default;
  };

  // A document property: integer (times included), real or text.
  struct Property {
    std::string key;
    std::variant<int64_t, double, std::string> value;
    bool operator==(const Property&) const = default;
  };

  struct Container {
    int64_t id = 0;
    std::string name;
    std::string type;
    std::string lateType;
    bool applicative = false;
    bool isRoot = false;
    std::vector<std::string> catalogs; // feature catalogs opened in it, in opening order
    bool operator==(const Container&) const = default;
  };

  struct Feature {
    int64_t id = 0;
    int64_t containerId = 0;
    std::string name;
    std::string startUpCatalog; // with startUp: a start-up of startUps
    std::string startUp;
    std::string lateType;
    int64_t referenceId = 0; // the feature it was instantiated from, 0 none
    int64_t fatherId = 0;    // the feature aggregating it, 0 none
    std::string fatherAttr;
    std::string alias;
    int64_t created = 0; // time stamps, as the feature modeler counts them
    int64_t modified = 0;
    int64_t instanceCounter = 0;
    std::vector<QAXSpecAttrDef> addedAttrs; // added by AddAttribute, in order
    std::vector<Value> values;              // local values only
    WordIndex fatherAttrWord;               // of fatherAttr
    WordIndexes valueAttrWords;             // of values[i].attr, while values keep their order
    WordIndex startUpPlace; // its start-up's place in the header's start-ups (1 on), 0 unknown
    bool operator==(const Feature&) const = default;
  };

  std::string documentType;
  std::string documentUuid;
  int64_t lastSaveTime = 0;
  std::vector<Property> properties;
  std::vector<Container> containers;
  std::vector<QAXSpecStartUpDef> startUps; // every start-up its features use
  std::vector<Feature> features;           // members of their containers, in member order
  Octets preview;                          // the preview image (PNG); empty: none

  bool operator==(const QAXSpecDocImage&) const = default;
};
