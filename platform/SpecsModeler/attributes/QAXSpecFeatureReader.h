// The reads of a feature's attributes without an attribute access. A walk over many features makes
// and drops a QAXISpecAttrAccess for each one it reads; a reader is a plain handle on the feature
// itself, made for nothing, and every read answers exactly what the feature's QAXISpecAttrAccess
// answers for the same key and position (QAXSpecAttrAccessExt reads through it).
//
// A reader holds no reference: it is valid while its feature stays in its document, so it serves a
// walk that changes nothing meanwhile. Keys handed out carry one reference, features too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"
#include "_SEQUENCE_octet.h"

class QAXISpecAttrKey;
class QAXISpecObject;
class QAXSpecAttrKeyImpl;
class QAXSpecFeature;
namespace qax::spec {
struct LocalValue;
}

class QAXSpecFeatureReader {
public:
  QAXSpecFeatureReader() = default;
  // The feature behind iObject (the feature, one of its interfaces or one of its extensions); an
  // object that is no feature, a removed feature, or null, gives a reader of nothing.
  explicit QAXSpecFeatureReader(QAXBaseUnknown* iObject);

  // False for a reader of nothing (every read then answers as for a missing attribute). A reader
  // of a removed feature, which a list never holds, reads nothing too.
  bool IsFeature() const { return _feature != nullptr; }

  // As QAXISpecAttrAccess.
  QAXISpecAttrKey* GetAttrKey(const char* iName) const;
  int GetType(QAXISpecAttrKey* iKey) const;
  int GetListType(QAXISpecAttrKey* iKey) const;
  int GetQuality(QAXISpecAttrKey* iKey) const;
  QAXString GetKnowledgeTypeName(QAXISpecAttrKey* iKey) const;
  int IsValuated(QAXISpecAttrKey* iKey) const;
  int GetInteger(QAXISpecAttrKey* iKey, int iPos = 0) const;
  double GetReal(QAXISpecAttrKey* iKey, int iPos = 0) const;
  QAXUnicodeString GetString(QAXISpecAttrKey* iKey, int iPos = 0) const;
  unsigned char GetBoolean(QAXISpecAttrKey* iKey, int iPos = 0) const;
  int GetListSize(QAXISpecAttrKey* iKey) const;
  QAXISpecObject* GetSpecObject(QAXISpecAttrKey* iKey, int iPos = 0) const;
  HRESULT GetLinkName(QAXISpecAttrKey* iKey, _SEQUENCE_octet& oName, int iPos = 0) const;

  // IsValuated, then, when it answers 1, GetInteger, GetReal or GetString of the single value into
  // oValue, in one lookup; false (oValue unchanged) when IsValuated answers 0.
  bool ReadInteger(QAXISpecAttrKey* iKey, int& oValue) const;
  bool ReadReal(QAXISpecAttrKey* iKey, double& oValue) const;
  bool ReadString(QAXISpecAttrKey* iKey, QAXUnicodeString& oValue) const;
  // The same as the UTF-8 bytes the string is stored as (GetString answers them decoded).
  bool ReadText(QAXISpecAttrKey* iKey, std::string& oValue) const;

  // A caller's key as features of one start-up resolve it, kept by the caller from one read to the
  // next: a read through it on a feature of that start-up that adds no keys needs no resolving;
  // any other read resolves the key and keeps it when it can. Reads answer as those above.
  struct KeyMemo {
    const void* key = nullptr;
    const void* startUp = nullptr;
    const QAXSpecAttrKeyImpl* resolved = nullptr;
  };
  bool ReadReal(QAXISpecAttrKey* iKey, KeyMemo& ioMemo, double& oValue) const;
  // ReadText's bytes in place when the feature holds a value of its own (valid until the feature
  // changes); false otherwise, for ReadText to answer.
  bool ReadOwnText(QAXISpecAttrKey* iKey, KeyMemo& ioMemo, std::string_view& oValue) const;

  // The feature GetSpecObject answers, as a reader (no reference taken).
  QAXSpecFeatureReader FeatureAt(QAXISpecAttrKey* iKey, int iPos = 0) const;
  // For a walk over features that share a reference: the feature's reference when the feature
  // holds no value of the key itself (a reader of nothing otherwise), and in oKey the key as the
  // feature resolves it (null: it does not). Every read of the key then answers here what it
  // answers on the reference while the reference resolves it to the same (ResolvedKey).
  QAXSpecFeatureReader ReferenceWithout(QAXISpecAttrKey* iKey, const void*& oKey) const;
  // The key as the feature resolves it, to compare; null when it does not.
  const void* ResolvedKey(QAXISpecAttrKey* iKey) const;
  // The features GetSpecObject answers at positions 1..n of a list (a position holding none: a
  // reader of nothing), read at once into oFeatures; empty for an attribute that is no such list.
  void ListFeatures(QAXISpecAttrKey* iKey, std::vector<QAXSpecFeatureReader>& oFeatures) const;
  // ReferenceWithout and ListFeatures through a KeyMemo (see above): a walk binding many features
  // of one start-up resolves the key once. They answer as the forms without a memo.
  QAXSpecFeatureReader ReferenceWithout(QAXISpecAttrKey* iKey, KeyMemo& ioMemo,
                                        const void*& oKey) const;
  void ListFeatures(QAXISpecAttrKey* iKey, KeyMemo& ioMemo,
                    std::vector<QAXSpecFeatureReader>& oFeatures) const;
  // Both at once, as ReferenceWithout(iKey, ioMemo, oKey) then ListFeatures(iListKey, ioListMemo,
  // oFeatures) answer: a feature of the memos' start-up that adds no keys is checked once.
  QAXSpecFeatureReader ReferenceWithoutAndList(QAXISpecAttrKey* iKey, KeyMemo& ioMemo,
                                               const void*& oKey, QAXISpecAttrKey* iListKey,
                                               KeyMemo& ioListMemo,
                                               std::vector<QAXSpecFeatureReader>& oFeatures) const;
  // The reader of iObject (as the constructor) into oReader, then, for a feature, what its
  // ReferenceWithoutAndList answers (for none: a reader of nothing, oKey null, oFeatures empty).
  static QAXSpecFeatureReader ReferenceWithoutAndList(QAXBaseUnknown* iObject,
                                                      QAXSpecFeatureReader& oReader,
                                                      QAXISpecAttrKey* iKey, KeyMemo& ioMemo,
                                                      const void*& oKey, QAXISpecAttrKey* iListKey,
                                                      KeyMemo& ioListMemo,
                                                      std::vector<QAXSpecFeatureReader>& oFeatures);
  // As QAXISpecObject::GetName of the feature; empty for a reader of nothing.
  QAXUnicodeString GetName() const;
  // GetName's units, into oUnits' room (a walk's name checks make no string each).
  void GetNameUnits(std::u16string& oUnits) const;
  // GetName's units read in place, one byte each, when none is above 0xFF: true (a reader of
  // nothing: empty); false for a wide name. Valid while the feature keeps its name.
  bool GetNarrowName(std::basic_string_view<unsigned char>& oUnits) const;
  // The feature itself, one reference; null for a reader of nothing.
  QAXISpecObject* GetObject() const;

  // Name checks of a run of features, for a walk that checks many in a row (one call a run).
  // The names of a prefix of 1 to 15 units up to 0xFF, a dot and one to eight decimal digits
  // ("Diameter.17") in eight units or more, as words to compare: names of first to
  // first + spread - 1 units (spread 0: none).
  struct NumberedName {
    std::uint32_t first = 0, spread = 0, tailAt = 0;
    std::uint64_t head = 0, headMask = 0, tail = 0, tailMask = 0;
    // By size - first: the digits' bytes in the name's last word.
    std::uint64_t digits[8] = {};
  };
  // The form of iPrefix's names; one that matches no name for a prefix empty or too long.
  static NumberedName Numbered(std::basic_string_view<unsigned char> iPrefix);
  // The number of leading features of iFeatures[0..iCount) whose names are of the form
  // iNames[0..iCount) gives them, in order; a reader of nothing stops the count.
  static std::size_t CountNumbered(const QAXSpecFeatureReader* iFeatures,
                                   const NumberedName* iNames, std::size_t iCount);

  // The model (platform internal): the live feature and its key of the caller's key; false when
  // either is missing.
  bool Resolve(QAXISpecAttrKey* iKey, const QAXSpecAttrKeyImpl*& oKey) const;
  QAXSpecFeature* Feature() const { return _feature; }

private:
  explicit QAXSpecFeatureReader(QAXSpecFeature* iFeature) : _feature(iFeature) {}
  // ListFeatures's answer for the key as the feature resolves it (null: it does not).
  static void ListIn(const QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey,
                     std::vector<QAXSpecFeatureReader>& oFeatures);

  QAXSpecFeature* _feature = nullptr;
};
