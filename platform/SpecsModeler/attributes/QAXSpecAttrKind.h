// Attribute kinds and qualities of the feature modeler, by the codes that documents, feature
// catalog files and callers of AddAttribute use.
#pragma once

#include <string_view>

enum QAXSpecAttrKind : int {
  QAXSpecKindNone = 0,
  QAXSpecKindReal = 7,
  QAXSpecKindBoolean = 8,
  QAXSpecKindOctet = 10, // only as the element kind of a list
  QAXSpecKindString = 18,
  QAXSpecKindLink = 24, // external link, kept as its link name (octets)
  QAXSpecKindList = 25, // with an element kind
  QAXSpecKindFeature = 26,
  QAXSpecKindInteger = 28,
};

// Quality 0 is plain for value kinds and aggregating ("component") for feature kinds; 1 makes a
// feature attribute a pointer only ("reference").
enum QAXSpecAttrQuality : int {
  QAXSpecQualityComponent = 0,
  QAXSpecQualityReference = 1,
};

// The word of a kind in a feature catalog file ("real", "list", ...); "" for an unknown code.
std::string_view QAXSpecAttrKindWord(int iKind);
// The code of a kind word; QAXSpecKindNone for an unknown word.
int QAXSpecAttrKindFromWord(std::string_view iWord);

// True for a kind an attribute may have (octet excepted: it is an element kind only).
bool QAXSpecAttrKindIsValid(int iKind);
// True for a kind a list may hold (any valid kind but list, plus octet).
bool QAXSpecAttrKindIsElement(int iKind);
