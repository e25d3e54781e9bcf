// The keyword values of a description and their texts. From catalog version 7 on a value lives
// in the description's value feature of the keyword ("ValueInteger", "ValueDouble",
// "ValueString"); below, in the description's attribute named after the keyword.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "QAXCatalogDescriptionExt.h"
#include "QAXCatalogKeywordForm.h"
#include "QAXCatalogNumberTexts.h"
#include "QAXCatalogServices.h"
#include "QAXCatalogVersion.h"
#include "QAXFepGlobalFunctions.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepParm.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXIParmValuator.h"
#include "QAXIValue.h"
#include "QAXParmDictionary.h"
#include "QAXPevNames.h"
#include "QAXSpecFeatureWriter.h"
#include "QAXSpecObjServices.h"
#include "QAXSysAssert.h"

using QAXCatalogNumberTexts::Format;
using QAXCatalogNumberTexts::ReadInteger;
using QAXCatalogNumberTexts::ReadReal;

namespace {

// The UTF-8 name of a value attribute named by one of the catalog's name constants, made once per
// constant; another name is made into oOther.
const char* ConstantName(const QAXUnicodeString& iName, std::string& oOther) {
  // The UTF-8 texts are built once and live until the program ends, so a pointer to one stays
  // valid. The pointer made for another name lasts only as long as oOther is alive and unchanged.
  static const std::string keywordsValues = strPevKeywordsValues.ToUTF8();
  static const std::string valueInteger = strPevValueInteger.ToUTF8();
  static const std::string valueDouble = strPevValueDouble.ToUTF8();
  static const std::string valueString = strPevValueString.ToUTF8();
  // The constants are recognised by address, not by text. A copy of such a constant still gives
  // the right name, but is converted again on each call.
  const std::string* known = &iName == &strPevKeywordsValues ? &keywordsValues
                             : &iName == &strPevValueInteger ? &valueInteger
                             : &iName == &strPevValueDouble  ? &valueDouble
                             : &iName == &strPevValueString  ? &valueString
                                                             : nullptr;
  if (known)
    return known->c_str();
  oOther = iName.ToUTF8();
  return oOther.c_str();
}

QAXISpecAttrKey_var ConstantKey(QAXISpecAttrAccess& iAccess, const QAXUnicodeString& iName) {
  // The converted name may live in this buffer, so it has to stay alive until GetAttrKey returns.
  std::string other;
  return QAXAdopt(iAccess.GetAttrKey(ConstantName(iName, other)));
}

// The same key read from a feature itself.
QAXISpecAttrKey_var ConstantKey(const QAXSpecFeatureReader& iFeature,
                                const QAXUnicodeString& iName) {
  std::string other;
  return QAXAdopt(iFeature.GetAttrKey(ConstantName(iName, other)));
}

// The same units, compared bytewise: the names of a row are asked once a cell.
bool SameUnits(const QAXUnicodeString& iFirst, const QAXUnicodeString& iSecond) {
  const std::u16string& first = iFirst.Units();
  const std::u16string& second = iSecond.Units();
  // The sizes are compared first, which keeps memcmp from reading beyond the shorter text. Its
  // count is in bytes, hence the factor for char16_t. No case is folded.
  return first.size() == second.size() &&
         std::memcmp(first.data(), second.data(), first.size() * sizeof(char16_t)) == 0;
}

// The hash is cut to 32 bits, so different names can share one. An equal hash only marks a
// candidate, and the finders compare the name itself afterwards.
std::uint32_t NameHash(const QAXUnicodeString& iName) {
  return std::uint32_t(std::hash<QAXUnicodeString>()(iName));
}

QAXUnicodeString CutName(QAXISpecObject& iFeature) {
  // The cut is made on a local copy and the feature keeps its full name.
  QAXUnicodeString name = iFeature.GetName();
  QAXCatalogServices::CutSpecObjNameNb(name);
  return name;
}

// The chapter's keyword of that name (display or feature name), one reference, or null.
QAXICatalogKeyword* FindChapterKeyword(QAXICatalogDescription& iDescription,
                                       const QAXUnicodeString& iName, bool iCheck) {
  QAXICatalogChapter* chapter = nullptr;
  iDescription.GetChapter(chapter);
  if (!chapter) {
    if (iCheck)
      QAXSysCheckFailure("ExpressionCheck:pChapter != NULL", __FILE__, __LINE__);
    return nullptr;
  }
  QAXICatalogKeyword* keyword = nullptr;
  // A failing search is not reported by the check below; only a search that succeeds without
  // finding a keyword is. The caller has to release the keyword it gets.
  const HRESULT hr = chapter->FindKeyword(iName, keyword);
  chapter->Release();
  if (iCheck && SUCCEEDED(hr) && !keyword)
    QAXSysCheckFailure("ExpressionCheck:pKwd != NULL", __FILE__, __LINE__);
  return keyword;
}

} // namespace

// --- Where values live ----------------------------------------------------------------------

void QAXCatalogDescriptionExt::LoadValueNames(QAXISpecAttrAccess& iAccess, QAXISpecAttrKey* iKey,
                                              int iSize) {
  // Names noted by a walk are dropped here, so later lookups go by the hashes. List places count
  // from 1 and slots from 0: the feature at place 3 fills slot 2. A place without a feature keeps
  // 0, which holds the later slots in line with their places.
  _valueNames.reset();
  _valueNameHashes.assign(iSize, 0);
  for (int i = 1; i <= iSize; ++i)
    if (QAXISpecObject_var feature = QAXAdopt(iAccess.GetSpecObject(iKey, i)))
      _valueNameHashes[i - 1] = NameHash(CutName(*feature));
  // The hashes count as current only while the change count still equals this stamp.
  _valueNamesAt = QAXSpecObjServices::GetChangeCount();
  _valueNamesRead = true;
}

// Takes over the names a walk has collected, in the order of the value list. They are stamped as
// current on arrival, so they must describe the list as it stands at this call. A null pointer
// leaves the present state as it was.
void QAXCatalogDescriptionExt::NoteValueNames(std::shared_ptr<ValueNames> iNames) {
  if (!iNames)
    return;
  // The names replace the hashes, and FindValueFeature and FindValueReader take the hash path only
  // when no names are noted.
  _valueNameHashes.clear();
  _valueNameHashes.shrink_to_fit();
  // A feature listed before may have made way for this one at the same place.
  iNames->readOf = nullptr;
  _valueNames = std::move(iNames);
  _valueNamesAt = QAXSpecObjServices::GetChangeCount();
  _valueNamesRead = true;
}

// Returns the place in the list counted from 1, or 0 when the name is not there. _valueNames must
// be set, which both callers test first. The search position and the distinct flag are kept in the
// noted names, so whoever shares those names shares them too.
int QAXCatalogDescriptionExt::NotedPosition(const QAXUnicodeString& iKeyword) const {
  const ValueNames& noted = *_valueNames;
  const std::vector<QAXUnicodeString>& names = noted.names;
  // Readers of a row mostly ask the keywords in their order: the name after the last one found
  // is tried first. Only among different names is an equal one the first equal.
  if (noted.distinct < 0) {
    // A negative value means not yet tested. Each pair is compared at most once and the first
    // equal pair ends both loops, so 20 different names cost 190 comparisons, a single time.
    noted.distinct = 1;
    for (std::size_t i = 0; i < names.size() && noted.distinct; ++i)
      for (std::size_t j = i + 1; j < names.size() && noted.distinct; ++j)
        if (SameUnits(names[i], names[j]))
          noted.distinct = 0;
  }
  // With the names A, B, C, finding B sets next to 2; asking for C then takes one comparison,
  // returns 3 and wraps next to 0. With A, B, A the shortcut would answer 3 for the second A where
  // the scan answers 1, so it is closed to lists with equal names.
  if (noted.distinct && noted.next < names.size() && SameUnits(names[noted.next], iKeyword)) {
    const std::size_t at = noted.next;
    noted.next = at + 1 < names.size() ? at + 1 : 0;
    return int(at) + 1;
  }
  // The scan runs from the start, so among equal names the first one wins. It also moves next,
  // which lets a reader who jumped ahead go on quickly from there.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (SameUnits(names[i], iKeyword)) {
      noted.next = i + 1 < names.size() ? i + 1 : 0;
      return int(i) + 1;
    }
  return 0;
}

// Returns the value feature of the keyword with one reference for the caller to release, or null.
// Places come from the noted names if there are any, otherwise from the hashes, and the feature
// itself is fetched only for a likely place.
QAXISpecObject* QAXCatalogDescriptionExt::FindValueFeature(const QAXUnicodeString& iKeyword) {
  QAXISpecAttrAccess_var access = Access();
  if (!access)
    return nullptr;
  // The key of "KeywordsValues", once found, stays the description's.
  if (!_valuesKey)
    _valuesKey = ConstantKey(*access, strPevKeywordsValues);
  // A borrowed pointer: _valuesKey holds the reference.
  QAXISpecAttrKey* key = _valuesKey;
  if (!key)
    return nullptr;
  // The hashes answer for the list as it is while nothing in the model changed since: its size
  // is theirs.
  if (!_valueNamesRead || _valueNamesAt != QAXSpecObjServices::GetChangeCount())
    LoadValueNames(*access, key, access->GetListSize(key));
  // Names noted by a walk are the cut names themselves: the first one equal is the feature.
  if (_valueNames) {
    // The stamp was checked above, so a noted place still fits the list and the feature's name
    // need not be read again.
    const int at = NotedPosition(iKeyword);
    return at ? access->GetSpecObject(key, at) : nullptr;
  }
  const int size = int(_valueNameHashes.size());
  const std::uint32_t hash = NameHash(iKeyword);
  for (int i = 1; i <= size; ++i) {
    // Comparing hashes spares fetching the features that cannot match. Slot i - 1 belongs to list
    // place i.
    if (_valueNameHashes[i - 1] != hash)
      continue;
    QAXISpecObject* feature = access->GetSpecObject(key, i);
    // The hash alone does not decide. The name is compared before the feature is handed out,
    // because two names may share a hash and an empty place holds 0, which a real name could hash
    // to as well.
    if (feature && QAXCatalogServices::CutNameIs(feature->GetName(), iKeyword))
      return feature;
    // A feature that only shared the hash is given back before the search goes on.
    if (feature)
      feature->Release();
  }
  return nullptr;
}

QAXISpecAttrAccess* QAXCatalogDescriptionExt::GetAttrAccessValue(const QAXUnicodeString& iKeyword) {
  QAXISpecObject* feature = FindValueFeature(iKeyword);
  if (!feature)
    return nullptr;
  void* access = nullptr;
  feature->QueryInterface(IID_QAXISpecAttrAccess, &access);
  // The reference from the search is given back here; the access returned carries the one
  // QueryInterface added, which the caller releases.
  feature->Release();
  return static_cast<QAXISpecAttrAccess*>(access);
}

// Finds the object and the key under which a keyword's value is stored. iValueAttr counts only
// with value features and iTypeName only without them. Callers test oKey, not the result: with
// value features the answer is true even if the key was not found. Whenever oKey is set, oAccess
// is set too.
bool QAXCatalogDescriptionExt::StorageOf(const QAXUnicodeString& iKeyword,
                                         const QAXUnicodeString& iValueAttr, const char* iTypeName,
                                         QAXISpecAttrAccess_var& oAccess,
                                         QAXISpecAttrKey_var& oKey) {
  if (QAXCatalogVersion::HasValueFeatures(GetCatalogVersion())) {
    QAXISpecAttrAccess* value = GetAttrAccessValue(iKeyword);
    if (!value)
      return false;
    // oAccess takes its own reference, so the one that came with the pointer is released right
    // after.
    oAccess = value;
    value->Release();
    oKey = ConstantKey(*oAccess, iValueAttr);
    return true;
  }
  QAXISpecAttrAccess_var own = Access();
  QAXISpecAttrKey_var key = KeyOf(iKeyword);
  // An attribute of another type counts as not found. Asking for "Integer" on a keyword stored as
  // "Real" therefore fails instead of reading the wrong kind of value.
  if (!own || !key || !(own->GetKnowledgeTypeName(key) == iTypeName))
    return false;
  oAccess = own;
  oKey = key;
  return true;
}

// --- Reads from the features themselves ---------------------------------------------------

void QAXCatalogDescriptionExt::LoadValueNames(const QAXSpecFeatureReader& iFeature,
                                              QAXISpecAttrKey* iKey) {
  // Fills the same slots as the overload with an attribute access, but reads through the feature
  // reader. A place that holds no feature keeps the hash 0.
  const int size = iFeature.GetListSize(iKey);
  _valueNames.reset();
  _valueNameHashes.assign(size, 0);
  for (int i = 1; i <= size; ++i) {
    const QAXSpecFeatureReader value = iFeature.FeatureAt(iKey, i);
    if (value.IsFeature()) {
      QAXUnicodeString name = value.GetName();
      QAXCatalogServices::CutSpecObjNameNb(name);
      _valueNameHashes[i - 1] = NameHash(name);
    }
  }
  _valueNamesAt = QAXSpecObjServices::GetChangeCount();
  _valueNamesRead = true;
}

// Finds the value feature for reading and answers an empty reader when there is none, so callers
// test IsFeature.
QAXSpecFeatureReader QAXCatalogDescriptionExt::FindValueReader(const QAXUnicodeString& iKeyword) {
  // The name rule of FindValueFeature, read without an attribute access.
  const QAXSpecFeatureReader self(static_cast<QAXBaseUnknown*>(this));
  if (!self.IsFeature())
    return QAXSpecFeatureReader();
  // A walk's descriptions share the key of "KeywordsValues" too.
  if (!_valuesKey && _valueNames && !!_valueNames->valuesKey)
    _valuesKey = _valueNames->valuesKey;
  if (!_valuesKey) {
    // A key found here is also put into the noted names, which saves the other descriptions
    // sharing them the same search.
    _valuesKey = ConstantKey(self, strPevKeywordsValues);
    if (_valueNames)
      _valueNames->valuesKey = _valuesKey;
  }
  QAXISpecAttrKey* key = _valuesKey;
  if (!key)
    return QAXSpecFeatureReader();
  // The count is read once, so the test of the names and the test of the list below refer to the
  // same state of the model.
  const unsigned long long now = QAXSpecObjServices::GetChangeCount();
  // Reloading clears _valueNames. After a change in the model the search therefore goes on with
  // the hashes below.
  if (!_valueNamesRead || _valueNamesAt != now)
    LoadValueNames(self, key);
  if (_valueNames) {
    const int at = NotedPosition(iKeyword);
    if (!at)
      return QAXSpecFeatureReader();
    // The list as FeatureAt reads it, read once for the description's row of getters.
    const ValueNames& noted = *_valueNames;
    // The list kept in the noted names belongs to one feature at one change count. As several
    // descriptions can share the names, both are compared before the list is used again.
    if (noted.readOf != self.Feature() || noted.readAt != now) {
      self.ListFeatures(key, noted.read);
      noted.readOf = self.Feature();
      noted.readAt = now;
    }
    // If the list read is shorter than the noted place, that place is read directly instead of
    // indexing past the end.
    return std::size_t(at) <= noted.read.size() ? noted.read[std::size_t(at) - 1]
                                                : self.FeatureAt(key, at);
  }
  const int size = int(_valueNameHashes.size());
  const std::uint32_t hash = NameHash(iKeyword);
  for (int i = 1; i <= size; ++i) {
    if (_valueNameHashes[i - 1] != hash)
      continue;
    // As in FindValueFeature, only a place with an equal hash is read, and the name then confirms
    // it.
    const QAXSpecFeatureReader feature = self.FeatureAt(key, i);
    if (feature.IsFeature() && QAXCatalogServices::CutNameIs(feature.GetName(), iKeyword))
      return feature;
  }
  return QAXSpecFeatureReader();
}

bool QAXCatalogDescriptionExt::ReadValueOf(const QAXUnicodeString& iKeyword,
                                           const QAXUnicodeString& iValueAttr,
                                           QAXSpecFeatureReader& oFeature,
                                           QAXISpecAttrKey_var& oKey) {
  // The other overload may lend a key that belongs to the noted names or to held, and held ends
  // with this call. Assigning it to oKey gives the caller a reference of its own.
  QAXISpecAttrKey* key = nullptr;
  QAXISpecAttrKey_var held;
  if (!ReadValueOf(iKeyword, iValueAttr, oFeature, key, held))
    return false;
  oKey = key;
  return true;
}

bool QAXCatalogDescriptionExt::ReadValueOf(const QAXUnicodeString& iKeyword,
                                           const QAXUnicodeString& iValueAttr,
                                           QAXSpecFeatureReader& oFeature, QAXISpecAttrKey*& oKey,
                                           QAXISpecAttrKey_var& oHeld) {
  // True means that the value feature was found; oKey can still be null. oKey is only lent: either
  // the noted names own it or oHeld does, so oHeld has to live as long as oKey is used.
  oFeature = FindValueReader(iKeyword);
  if (!oFeature.IsFeature())
    return false;
  // After a walk, the key read from one value feature serves every feature of the walk.
  const int shared = &iValueAttr == &strPevValueInteger  ? 0
                     : &iValueAttr == &strPevValueDouble ? 1
                     : &iValueAttr == &strPevValueString ? 2
                                                         : -1;
  if (_valueNames && shared >= 0) {
    // A reference to the shared slot, so a key found here is there for the next description that
    // uses the same names.
    QAXISpecAttrKey_var& key = _valueNames->keys[shared];
    if (!key)
      key = ConstantKey(oFeature, iValueAttr);
    if (!!key) {
      oKey = key;
      return true;
    }
  }
  // Reached without noted names, for an attribute other than the three constants, or when the
  // shared slot could not be filled. The key then belongs to oHeld.
  oHeld = ConstantKey(oFeature, iValueAttr);
  oKey = oHeld;
  return true;
}

// --- Typed getters and setters --------------------------------------------------------------

HRESULT QAXCatalogDescriptionExt::GetInteger(const QAXUnicodeString& iKeyword, int& oValue) {
  // The answer starts at 0, so a keyword that is not found leaves a defined value beside E_FAIL.
  oValue = 0;
  if (QAXCatalogVersion::HasValueFeatures(GetCatalogVersion())) {
    QAXSpecFeatureReader value;
    QAXISpecAttrKey* key = nullptr;
    QAXISpecAttrKey_var held;
    // The order matters: ReadValueOf sets value and key before ReadInteger uses them, while held
    // keeps an unshared key alive for the read.
    return ReadValueOf(iKeyword, strPevValueInteger, value, key, held) &&
                   value.ReadInteger(key, oValue)
               ? S_OK
               : E_FAIL;
  }
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  StorageOf(iKeyword, strPevValueInteger, "Integer", access, key);
  // The key is tested first because access may be null when there is no key. An attribute without
  // a value is a failure, not a 0.
  if (!!!key || !access->IsValuated(key))
    return E_FAIL;
  oValue = access->GetInteger(key);
  return S_OK;
}

HRESULT QAXCatalogDescriptionExt::GetDouble(const QAXUnicodeString& iKeyword, double& oValue) {
  oValue = 0.0;
  if (QAXCatalogVersion::HasValueFeatures(GetCatalogVersion())) {
    QAXSpecFeatureReader value;
    QAXISpecAttrKey* key = nullptr;
    QAXISpecAttrKey_var held;
    return ReadValueOf(iKeyword, strPevValueDouble, value, key, held) && value.ReadReal(key, oValue)
               ? S_OK
               : E_FAIL;
  }
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  // Without value features the attribute must be of type "Real"; an integer keyword is not
  // converted and gives E_FAIL.
  StorageOf(iKeyword, strPevValueDouble, "Real", access, key);
  if (!!!key || !access->IsValuated(key))
    return E_FAIL;
  oValue = access->GetReal(key);
  return S_OK;
}

HRESULT QAXCatalogDescriptionExt::GetBoolean(const QAXUnicodeString& iKeyword,
                                             unsigned char& oValue) {
  oValue = 0;
  if (QAXCatalogVersion::HasValueFeatures(GetCatalogVersion())) {
    QAXSpecFeatureReader value;
    QAXISpecAttrKey* key = nullptr;
    QAXISpecAttrKey_var held;
    // There is no value attribute of its own for booleans: they share "ValueInteger", and any
    // number but 0 is true, so a stored 5 is answered as 1.
    int stored = 0;
    if (!ReadValueOf(iKeyword, strPevValueInteger, value, key, held) ||
        !value.ReadInteger(key, stored))
      return E_FAIL;
    oValue = stored != 0 ? 1 : 0;
    return S_OK;
  }
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  StorageOf(iKeyword, strPevValueInteger, "Boolean", access, key);
  if (!!!key || !access->IsValuated(key))
    return E_FAIL;
  if (QAXCatalogVersion::HasValueFeatures(GetCatalogVersion()))
    oValue = access->GetInteger(key) != 0 ? 1 : 0;
  else
    oValue = access->GetBoolean(key) ? 1 : 0;
  return S_OK;
}

HRESULT QAXCatalogDescriptionExt::GetString(const QAXUnicodeString& iKeyword,
                                            QAXUnicodeString& oValue) {
  // The answer is cleared where no read replaces it (first when it is the keyword itself).
  if (&iKeyword == &oValue)
    oValue = QAXUnicodeString();
  // Comparing the lengths first spares Compare for keywords that cannot be the name.
  const bool isName = iKeyword.Units().size() == strPevName.Units().size() &&
                      iKeyword.Compare(strPevName) != QAXUnicodeString::Different;
  // The text of the name keyword is the alias of the description itself.
  auto alias = [&]() -> HRESULT {
    QAXIAlias_var named(static_cast<QAXBaseUnknown*>(this));
    if (!named)
      return E_FAIL;
    oValue = named->GetAlias();
    return S_OK;
  };
  if (QAXCatalogVersion::HasValueFeatures(GetCatalogVersion())) {
    QAXSpecFeatureReader value;
    QAXISpecAttrKey* key = nullptr;
    QAXISpecAttrKey_var held;
    // ReadValueOf runs for the name keyword too, because it fills value, which is asked below
    // whether the feature exists. The stored text is not read in that case.
    if (ReadValueOf(iKeyword, strPevValueString, value, key, held) && !isName &&
        value.ReadString(key, oValue))
      return S_OK;
    const bool found = value.IsFeature();
    oValue = QAXUnicodeString();
    // With value features the name is answered by the alias alone, and only if its value feature
    // exists. Without them a valuated attribute comes first and the alias only steps in when there
    // is none.
    return found && isName ? alias() : E_FAIL;
  }
  oValue = QAXUnicodeString();
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  StorageOf(iKeyword, strPevValueString, "String", access, key);
  if (QAXCatalogVersion::HasValueFeatures(GetCatalogVersion())) {
    if (!access)
      return E_FAIL;
    if (isName)
      return alias();
  }
  if (!!key && access->IsValuated(key)) {
    oValue = access->GetString(key);
    return S_OK;
  }
  if (isName && !QAXCatalogVersion::HasValueFeatures(GetCatalogVersion()))
    return alias();
  return E_FAIL;
}

HRESULT QAXCatalogDescriptionExt::SetInteger(const QAXUnicodeString& iKeyword, int iValue) {
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  StorageOf(iKeyword, strPevValueInteger, "Integer", access, key);
  // A missing keyword or an attribute of another type leaves the key empty and nothing is written.
  // The lambda refers to the local access and key, so it must not be kept beyond this call.
  return !!key ? WriteValue([&] { return access->SetInteger(key, iValue); }) : E_FAIL;
}

HRESULT QAXCatalogDescriptionExt::SetDouble(const QAXUnicodeString& iKeyword, double iValue) {
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  StorageOf(iKeyword, strPevValueDouble, "Real", access, key);
  return !!key ? WriteValue([&] { return access->SetReal(key, iValue); }) : E_FAIL;
}

HRESULT QAXCatalogDescriptionExt::SetBoolean(const QAXUnicodeString& iKeyword,
                                             unsigned char iValue) {
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  StorageOf(iKeyword, strPevValueInteger, "Boolean", access, key);
  if (!!!key)
    return E_FAIL;
  // Both kinds of storage get exactly 1 or 0, so a flag of 7 is written as 1. With value features
  // it goes into the integer attribute that GetBoolean reads.
  if (QAXCatalogVersion::HasValueFeatures(GetCatalogVersion()))
    return WriteValue([&] { return access->SetInteger(key, iValue ? 1 : 0); });
  return access->SetBoolean(key, iValue ? 1 : 0);
}

HRESULT QAXCatalogDescriptionExt::InternalSetString(const QAXUnicodeString& iKeyword,
                                                    const QAXUnicodeString& iValue) {
  // A value feature is written on itself, found as the getters find it.
  if (QAXCatalogVersion::HasValueFeatures(GetCatalogVersion())) {
    QAXSpecFeatureReader value;
    QAXISpecAttrKey_var key;
    // The overload with an owned key is used here, so the key stays valid through the write
    // whatever becomes of the shared names.
    if (!ReadValueOf(iKeyword, strPevValueString, value, key) || !key)
      return E_FAIL;
    const QAXSpecFeatureWriter writer(value);
    return WriteValue([&] { return writer.SetString(key, iValue); });
  }
  QAXISpecAttrAccess_var access;
  QAXISpecAttrKey_var key;
  StorageOf(iKeyword, strPevValueString, "String", access, key);
  return !!key ? WriteValue([&] { return access->SetString(key, iValue); }) : E_FAIL;
}

HRESULT QAXCatalogDescriptionExt::SetString(const QAXUnicodeString& iKeyword,
                                            const QAXUnicodeString& iValue) {
  // The name is more than a stored text and goes through SetName. InternalSetString writes the
  // value of a keyword without this detour.
  if (iKeyword.Compare(strPevName) == QAXUnicodeString::Identical)
    return SetName(iValue);
  return InternalSetString(iKeyword, iValue);
}

HRESULT QAXCatalogDescriptionExt::UnsetKeyword(const QAXUnicodeString& iKeyword) {
  // Without value features the value is an attribute of the description, and unsetting that
  // attribute is all there is to do.
  if (!QAXCatalogVersion::HasValueFeatures(GetCatalogVersion())) {
    QAXISpecAttrAccess_var access = Access();
    QAXISpecAttrKey_var key = KeyOf(iKeyword);
    if (!access || !key)
      return E_FAIL;
    access->Unset(key);
    return S_OK;
  }
  QAXISpecObject* value = FindValueFeature(iKeyword);
  if (!value)
    return E_FAIL;
  // The value feature stays in the list and is only reset, so the noted places and the order of
  // the keywords still hold.
  value->ResetToReference();
  value->Release();
  if (iKeyword.Compare(strPevName) != QAXUnicodeString::Identical)
    return S_OK;
  // The name is also kept in an attribute of the description itself, which has to be unset along
  // with the value feature.
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var name = KeyOf(access, strPevName);
  if (!access || !name)
    return E_FAIL;
  access->Unset(name);
  return S_OK;
}

// --- Texts ----------------------------------------------------------------------------------

HRESULT QAXCatalogDescriptionExt::GetValue(const QAXUnicodeString& iKeyword,
                                           QAXUnicodeString& oValue) {
  QAXICatalogKeyword* keyword = FindChapterKeyword(*this, iKeyword, false);
  if (!keyword)
    return E_FAIL;
  // The caller may have passed a display name; the typed getters need the keyword's own name,
  // under which the value is stored.
  const QAXUnicodeString name = keyword->GetName();
  HRESULT hr = E_FAIL;
  // The keyword's parameter answers its valuator and type; it is looked up once per value.
  QAXIFepParm_var parm(static_cast<QAXBaseUnknown*>(keyword));
  // The valuator is asked before the type, since a computed keyword has no value of its own to
  // read from the description.
  if (!!(!!parm ? parm->GetValuator() : keyword->GetValuator())) {
    // A computed keyword shows its parameter's value, the same for every description.
    QAXIValue* value = !!parm ? parm->GetValue() : nullptr;
    if (value) {
      oValue = value->AsString();
      value->Release();
      // S_FALSE tells a computed text from a stored one. It passes SUCCEEDED, so a caller who
      // needs the difference has to compare the code itself.
      hr = S_FALSE;
    }
    keyword->Release();
    return hr;
  }
  QAXIFepType* type = !!parm ? parm->GetType() : keyword->GetType();
  switch (QAXCatalogFormOf(type)) {
  case QAXCatalogKeywordForm::Integer: {
    int value = 0;
    // Here and in the cases below oValue is replaced only when the read succeeds; on failure the
    // caller's text stays as it was.
    if (SUCCEEDED(hr = GetInteger(name, value)))
      oValue = QAXUnicodeString(std::to_string(value).c_str());
    break;
  }
  case QAXCatalogKeywordForm::Boolean: {
    unsigned char value = 0;
    if (SUCCEEDED(hr = GetBoolean(name, value)))
      oValue = QAXUnicodeString(value ? "true" : "false");
    break;
  }
  case QAXCatalogKeywordForm::String: {
    // GetString clears its output when it fails, so it reads into a local text to leave oValue
    // untouched.
    QAXUnicodeString value;
    if (SUCCEEDED(hr = GetString(name, value)))
      oValue = value;
    break;
  }
  case QAXCatalogKeywordForm::Real: {
    double value = 0.0;
    if (SUCCEEDED(hr = GetDouble(name, value)))
      oValue = Format("%.5f", value);
    break;
  }
  case QAXCatalogKeywordForm::Magnitude: {
    if (!type)
      break;
    // The value is shown in the keyword's own unit, so that SetValue reads it back unchanged.
    QAXIFepUnit* unit = keyword->GetUnit();
    double value = 0.0;
    // The stored number is turned into the unit before it is printed. If that gives 12.5 and the
    // unit is named mm, the text is "12.5 mm". Without a unit hr stays E_FAIL.
    if (unit && SUCCEEDED(hr = GetDouble(name, value))) {
      QAXUnicodeString text = Format("%g", unit->FromStorage(value));
      text.Append(QAXUnicodeString(" "));
      text.Append(unit->GetName());
      oValue = text;
    }
    if (unit)
      unit->Release();
    break;
  }
  }
  if (type)
    type->Release();
  keyword->Release();
  return hr;
}

HRESULT QAXCatalogDescriptionExt::SetValue(const QAXUnicodeString& iKeyword,
                                           const QAXUnicodeString& iValue) {
  // Unlike GetValue, a missing chapter or keyword is reported as a failed check here before E_FAIL
  // is returned.
  QAXICatalogKeyword* keyword = FindChapterKeyword(*this, iKeyword, true);
  if (!keyword)
    return E_FAIL;
  QAXIFepType* type = keyword->GetType();
  // Stored under the keyword's own name, which a renamed keyword's display name is not.
  const QAXUnicodeString name = keyword->GetName();
  keyword->Release();
  if (!type)
    return E_FAIL;
  HRESULT hr = E_FAIL;
  const QAXCatalogKeywordForm form = QAXCatalogFormOf(type);
  // An empty text removes the value, except for a string keyword, where the empty text is itself a
  // value and is stored.
  if (iValue.IsEmpty() && form != QAXCatalogKeywordForm::String) {
    hr = UnsetKeyword(name);
  } else if (form == QAXCatalogKeywordForm::Integer) {
    int value = 0;
    // A text that is not read as a number writes nothing, and hr keeps the E_FAIL it started with.
    if (ReadInteger(iValue, value))
      hr = SetInteger(name, value);
  } else if (form == QAXCatalogKeywordForm::Boolean) {
    // Only the two words are taken. A text such as "1" or "yes" matches neither branch, so the old
    // value stays and E_FAIL is returned.
    if (iValue.Compare(QAXUnicodeString("True")) != QAXUnicodeString::Different)
      hr = SetBoolean(name, 1);
    else if (iValue.Compare(QAXUnicodeString("False")) != QAXUnicodeString::Different)
      hr = SetBoolean(name, 0);
  } else if (form == QAXCatalogKeywordForm::String) {
    hr = SetString(name, iValue);
  } else if (form == QAXCatalogKeywordForm::Real) {
    double value = 0.0;
    if (ReadReal(iValue, value))
      hr = SetDouble(name, value);
  } else {
    // The remaining form is a magnitude. Its converter is looked up by the name of the type, and
    // without a dictionary or a magnitude of that name nothing is written.
    QAXParmDictionary* dictionary = QAXFepGlobalFunctions::GetParmDictionary();
    QAXIFepMagnitude* magnitude = dictionary ? dictionary->FindMagnitude(type->GetName()) : nullptr;
    double value = 0.0;
    // A conversion can succeed and still give infinity or not-a-number; isfinite keeps both out of
    // the catalog.
    if (magnitude && magnitude->ConvertText(iValue, value) == QAXFep::True && std::isfinite(value))
      hr = SetDouble(name, value);
    if (magnitude)
      magnitude->Release();
  }
  type->Release();
  return hr;
}

unsigned char QAXCatalogDescriptionExt::IsAComputedValue(const QAXUnicodeString& iKeyword) {
  QAXICatalogKeyword* keyword = FindChapterKeyword(*this, iKeyword, false);
  if (!keyword)
    return 0;
  // A keyword is computed when it has a valuator, the same sign GetValue goes by. An unknown
  // keyword is answered with 0, like one that is not computed.
  const unsigned char computed = !!keyword->GetValuator() ? 1 : 0;
  keyword->Release();
  return computed;
}
