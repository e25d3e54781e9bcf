// The keyword values of descriptions read and written for the keywords of one chapter, the value
// features found by position. From catalog version 7 on, a description made in a chapter holds its
// value features in "KeywordsValues" in the order of the chapter's keywords; so keyword k's value
// is the feature at position k while that feature and every one before it bear, once their
// trailing number is cut, the names of the keywords at their positions. No feature before
// position k then bears keyword k's name (a keyword whose name an earlier keyword bears is always
// looked up by name), so the name rule (the first feature whose cut name is the keyword's name)
// finds the same one. From the first position whose feature bears another name — a keyword moved,
// added, removed or renamed, a paste, a migration — the description's features are found by the
// name rule.
//
// The typed operations answer exactly what the description's own typed getters and setters answer
// for the keyword's name; a description below version 7, one that is no description extension,
// and the keyword "Name" (its string is the description's alias, its setter the naming rule) go
// to those operations. The attribute keys of the value features are resolved once per reader, and
// the reads go to the features themselves (QAXSpecFeatureReader): a walk makes no attribute access
// of a description or of its value features to read them.
//
// A binding that verifies every position tells the description (NoteValueNames), so that its own
// name rule reads no name again while the model stays as it is.
//
// A reader serves a walk: it is bound to one description at a time, and the feature model must
// not change names or lists of the bound description between its calls (values may change). It
// holds no reference: the bound description's caller holds it, and its value features live as
// long as it does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QAXCatalogDescriptionExt.h"
#include "QAXICatalogDescription.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXSpecFeatureReader.h"
#include "QAXSpecObjServices.h"
#include "QAXUnicodeString.h"

class QAXCatalogValueSlots {
public:
  // iNames: the keywords' own names (QAXICatalogKeyword::GetName), in the chapter's order.
  explicit QAXCatalogValueSlots(std::vector<QAXUnicodeString> iNames);

  int Count() const { return int(_names.size()); }
  const QAXUnicodeString& Name(int iIndex) const { return _names[iIndex]; }

  // Starts on a description (null: every operation fails as on a description without values).
  void Bind(QAXICatalogDescription* iDescription);
  // As Bind, resuming from what an earlier binding of the same description learned of its
  // positions (its Progress(), 0 for none) while the model has not changed since.
  void Bind(QAXICatalogDescription* iDescription, int iProgress);
  // What this binding learned of the positions, for a later Bind of the same description.
  int Progress() const { return _broken ? -_verified - 1 : _verified; }

  // As the description's GetInteger ... SetString for the name of keyword iIndex (from 0).
  HRESULT GetInteger(int iIndex, int& oValue);
  HRESULT GetDouble(int iIndex, double& oValue);
  HRESULT GetBoolean(int iIndex, unsigned char& oValue);
  HRESULT GetString(int iIndex, QAXUnicodeString& oValue);
  // GetString's string in UTF-8 when that is plain ASCII read as stored: S_OK. E_FAIL when
  // GetString fails; S_FALSE (oValue undefined) when the caller must ask GetString.
  HRESULT GetAsciiString(int iIndex, std::string& oValue);
  // GetString's string as stored, in UTF-8: S_OK. E_FAIL when GetString fails; S_FALSE (oValue
  // undefined) when the caller must ask GetString.
  HRESULT GetStoredText(int iIndex, std::string& oValue);
  // The same in place: valid until the next call or a change of the bound description.
  HRESULT GetStoredText(int iIndex, std::string_view& oValue);
  HRESULT SetInteger(int iIndex, int iValue);
  HRESULT SetDouble(int iIndex, double iValue);
  HRESULT SetBoolean(int iIndex, unsigned char iValue);
  HRESULT SetString(int iIndex, const QAXUnicodeString& iValue);

private:
  // What a check of keyword k's position reads, side by side: a walk checks several positions of
  // every description it binds.
  struct PositionCheck {
    enum Kind : unsigned char {
      ByName, // an earlier keyword bears the same name: never found by position
      Wide,   // a unit of the name is above 0xFF
      Narrow,
    } kind = Narrow;
    // For a narrow name: true when the name is its own cut; true when a number suffix after it
    // is cut at the name and not further (the name's own tail decides), so that a name check is
    // a prefix comparison and a scan of the suffix.
    bool cutSelf = false;
    bool cutStops = false;
    std::uint32_t size = 0;
  };
  enum ValueAttr { Integer, Double, String, ValueAttrs };
  // The value feature of keyword iIndex and the key of its value attribute; false when the feature
  // or the attribute is missing.
  bool Storage(int iIndex, ValueAttr iAttr, QAXSpecFeatureReader& oFeature, QAXISpecAttrKey*& oKey);
  // The same by ValueFeature and KeyOf themselves, for what Storage does not answer in line.
  [[gnu::noinline]] bool StorageByRule(int iIndex, ValueAttr iAttr, QAXSpecFeatureReader& oFeature,
                                       QAXISpecAttrKey*& oKey);
  // The value feature of keyword iIndex; a reader of nothing when none.
  QAXSpecFeatureReader ValueFeature(int iIndex);
  QAXSpecFeatureReader ByNameRule(int iIndex);
  // Bind's work, shared by both bindings in line.
  void BindTo(QAXICatalogDescription* iDescription);
  // The catalog version of a description feature, as GetCatalogVersion reads it.
  int VersionOf(const QAXSpecFeatureReader& iFeature);
  // The same, given what the feature's ReferenceWithout answers for "Version".
  int VersionThrough(const QAXSpecFeatureReader& iFeature, const QAXSpecFeatureReader& iThrough,
                     const void* iKey);
  // Tells the description that a binding verified all its positions.
  [[gnu::noinline]] void NoteVerified();
  QAXISpecAttrKey* KeyOf(const QAXSpecFeatureReader& iFeature, ValueAttr iAttr);
  // Whether a narrow feature name, cut of its trailing number, is keyword iIndex's name.
  [[gnu::noinline]] bool NameAtIs(std::basic_string_view<unsigned char> iName,
                                  const PositionCheck& iCheck, int iIndex) const;
  // Checks positions _verified .. iEnd - 1 in order while they bear their keywords' names.
  void VerifyTo(int iEnd);
  // Whether position iPosition bears its keyword's name, by the whole rule.
  [[gnu::noinline]] bool VerifiedAt(int iPosition);
  // The feature at position iPosition (from 1) of "KeywordsValues".
  QAXSpecFeatureReader FeatureAt(int iPosition) const { return _list[iPosition - 1]; }
  // A write of keyword iIndex's value attribute by the value feature's writer.
  template <class Write> HRESULT WriteValue(int iIndex, ValueAttr iAttr, Write&& iWrite);

  std::vector<QAXUnicodeString> _names;
  // The first n names, shared by the descriptions whose n positions a binding verified.
  std::shared_ptr<QAXCatalogDescriptionExt::ValueNames> _verifiedNames;
  std::vector<unsigned char> _isName;                         // 1: the name matches "Name"
  std::vector<std::basic_string<unsigned char>> _narrowNames; // the names' units as bytes
  std::vector<PositionCheck> _checks;
  // By position: the common name there, the keyword's, a dot and a number (none for a keyword
  // looked up by name, a wide one, or one whose cut goes further).
  std::vector<QAXSpecFeatureReader::NumberedName> _numbered;
  QAXISpecAttrKey_var _listKey;
  QAXISpecAttrKey_var _versionKey;
  // Both keys as the descriptions' start-up resolves them (a walk's descriptions mostly share one).
  QAXSpecFeatureReader::KeyMemo _listMemo;
  QAXSpecFeatureReader::KeyMemo _versionMemo;
  // The change count at the last version read, and the version read through the reference
  // _versionOf, which resolves "Version" to _versionKeyOf, since then (null: none).
  const void* _versionOf = nullptr;
  const void* _versionKeyOf = nullptr;
  std::uint64_t _versionAt = 0;
  int _version = 0;
  const std::uint64_t* _changeCount = QAXSpecObjServices::GetChangeCountAddress();
  QAXISpecAttrKey_var _valueKeys[ValueAttrs];
  // The value keys as the value features' start-up resolves them (the features mostly share one).
  QAXSpecFeatureReader::KeyMemo _keyMemos[ValueAttrs];
  std::string _text; // a stored text read that could not be read in place

  // The bound description.
  QAXICatalogDescription* _description = nullptr;
  QAXCatalogDescriptionExt* _ext = nullptr;
  bool _valueFeatures = false;
  QAXSpecFeatureReader _reader;            // the description's feature
  std::vector<QAXSpecFeatureReader> _list; // "KeywordsValues", read at the binding
  int _size = 0;
  int _verified = 0;    // positions 1.._verified bear the names of keywords 0.._verified-1
  bool _broken = false; // the position _verified + 1 bears another name
  std::vector<QAXSpecFeatureReader> _features; // by keyword, once looked up by the name rule
  std::vector<unsigned char> _looked;          // by keyword: 1 once looked up by the name rule
  std::vector<QAXUnicodeString> _cutNames;     // by position, read for the name rule
  bool _named = false;                         // the name rule ran since the last binding
  std::u16string _nameUnits;                   // a wide name a position check reads
};

// A walk reads through these for every description it binds: in line in its loop.
[[gnu::always_inline]] inline bool QAXCatalogValueSlots::Storage(int iIndex, ValueAttr iAttr,
                                                                 QAXSpecFeatureReader& oFeature,
                                                                 QAXISpecAttrKey*& oKey) {
  // A walk's common reads, answered here as ValueFeature and KeyOf answer them: a position
  // verified already, or one whose run up to it holds the common names. _size is 0 unless the
  // binding read a feature's list, a verified position holds a feature, and no position below
  // _size was looked up by name while none is broken.
  QAXISpecAttrKey* const key = _valueKeys[iAttr];
  if (key) [[likely]] {
    if (iIndex < _verified) {
      oFeature = _list[std::size_t(iIndex)];
      oKey = key;
      return true;
    }
    if (!_broken && iIndex < _size) {
      const int verified = _verified + int(QAXSpecFeatureReader::CountNumbered(
                                           _list.data() + _verified, _numbered.data() + _verified,
                                           std::size_t(iIndex + 1 - _verified)));
      _verified = verified;
      if (verified == iIndex + 1) {
        if (verified == _size)
          NoteVerified();
        oFeature = _list[std::size_t(iIndex)];
        oKey = key;
        return true;
      }
    }
  }
  return StorageByRule(iIndex, iAttr, oFeature, oKey);
}

inline HRESULT QAXCatalogValueSlots::GetDouble(int iIndex, double& oValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->GetDouble(_names[iIndex], oValue) : E_FAIL;
  oValue = 0.0;
  QAXSpecFeatureReader feature;
  QAXISpecAttrKey* key = nullptr;
  return Storage(iIndex, Double, feature, key) && feature.ReadReal(key, _keyMemos[Double], oValue)
             ? S_OK
             : E_FAIL;
}

inline HRESULT QAXCatalogValueSlots::GetStoredText(int iIndex, std::string_view& oValue) {
  if (!_valueFeatures || _isName[iIndex])
    return S_FALSE;
  QAXSpecFeatureReader feature;
  QAXISpecAttrKey* key = nullptr;
  if (!Storage(iIndex, String, feature, key))
    return E_FAIL;
  if (feature.ReadOwnText(key, _keyMemos[String], oValue))
    return S_OK;
  if (!feature.ReadText(key, _text))
    return E_FAIL;
  oValue = _text;
  return S_OK;
}
