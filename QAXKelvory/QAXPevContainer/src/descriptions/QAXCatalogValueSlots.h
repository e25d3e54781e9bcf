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
// to those operations. The attribute keys of the value features are resolved once per reader.
//
// A binding that verifies every position tells the description (NoteValueNames), so that its own
// name rule reads no name again while the model stays as it is.
//
// A reader serves a walk: it is bound to one description at a time, and the feature model must
// not change names or lists of the bound description between its calls (values may change). It
// holds references on the bound description's value features only.
#pragma once

#include <cstdint>
#include <vector>

#include "QAXICatalogDescription.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXUnicodeString.h"

class QAXCatalogDescriptionExt;

class QAXCatalogValueSlots {
public:
  // iNames: the keywords' own names (QAXICatalogKeyword::GetName), in the chapter's order.
  explicit QAXCatalogValueSlots(std::vector<QAXUnicodeString> iNames);

  int Count() const { return int(_names.size()); }
  const QAXUnicodeString& Name(int iIndex) const { return _names[iIndex]; }

  // Starts on a description (null: every operation fails as on a description without values).
  void Bind(QAXICatalogDescription* iDescription);
  // As Bind, through an attribute access of the description the caller holds (null: one is made).
  void Bind(QAXICatalogDescription* iDescription, QAXISpecAttrAccess* iAccess);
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
  HRESULT SetInteger(int iIndex, int iValue);
  HRESULT SetDouble(int iIndex, double iValue);
  HRESULT SetBoolean(int iIndex, unsigned char iValue);
  HRESULT SetString(int iIndex, const QAXUnicodeString& iValue);

private:
  enum ValueAttr { Integer, Double, String, ValueAttrs };
  // The value attribute's access and key in keyword iIndex's feature; false when the feature or
  // the attribute is missing.
  bool Storage(int iIndex, ValueAttr iAttr, QAXISpecAttrAccess*& oAccess, QAXISpecAttrKey*& oKey);
  QAXISpecAttrAccess* ValueAccess(int iIndex);
  // The value feature of keyword iIndex, no reference; null when none.
  QAXISpecObject* ValueFeature(int iIndex);
  QAXISpecObject* ByNameRule(int iIndex);
  QAXISpecAttrKey* KeyOf(QAXISpecAttrAccess& iAccess, ValueAttr iAttr);
  // The feature at position iPosition (from 1) of "KeywordsValues" and its cut name.
  QAXISpecObject_var FeatureAt(int iPosition, QAXUnicodeString& oCutName);

  std::vector<QAXUnicodeString> _names;
  std::vector<std::uint32_t> _nameHashes; // QAXCatalogDescriptionExt::ValueNameHash of each
  std::vector<unsigned char> _byName;     // 1: an earlier keyword bears the same name
  std::vector<unsigned char> _isName;     // 1: the name matches "Name"
  QAXISpecAttrKey_var _listKey;
  QAXISpecAttrKey_var _versionKey;
  QAXISpecAttrKey_var _valueKeys[ValueAttrs];

  // The bound description.
  QAXICatalogDescription* _description = nullptr;
  QAXCatalogDescriptionExt* _ext = nullptr;
  bool _valueFeatures = false;
  QAXISpecAttrAccess_var _access;
  int _size = 0;
  int _verified = 0;    // positions 1.._verified bear the names of keywords 0.._verified-1
  bool _broken = false; // the position _verified + 1 bears another name
  std::vector<QAXISpecObject_var> _features;  // by keyword, once found
  std::vector<QAXISpecAttrAccess_var> _found; // by keyword: the feature's access, once asked
  std::vector<unsigned char> _looked;         // by keyword: 1 once looked up
  std::vector<QAXUnicodeString> _cutNames;    // by position, read for the name rule
};
