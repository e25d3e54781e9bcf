#include "QAXCatalogValueSlots.h"

#include <unordered_set>
#include <utility>

#include "QAXCatalogDescriptionExt.h"
#include "QAXCatalogServices.h"
#include "QAXCatalogVersion.h"
#include "QAXISpecObject.h"
#include "QAXPevNames.h"

namespace {

const QAXUnicodeString& AttrName(int iAttr) {
  static const QAXUnicodeString* const names[] = {&strPevValueInteger, &strPevValueDouble,
                                                  &strPevValueString};
  return *names[iAttr];
}

QAXISpecAttrKey_var KeyNamed(QAXISpecAttrAccess& iAccess, const QAXUnicodeString& iName) {
  return QAXAdopt(iAccess.GetAttrKey(iName.ToUTF8().c_str()));
}

} // namespace

QAXCatalogValueSlots::QAXCatalogValueSlots(std::vector<QAXUnicodeString> iNames)
    : _names(std::move(iNames)), _byName(_names.size(), 0), _isName(_names.size(), 0),
      _features(_names.size()), _found(_names.size()), _looked(_names.size(), 0) {
  std::unordered_set<QAXUnicodeString> seen;
  for (std::size_t k = 0; k < _names.size(); ++k) {
    _byName[k] = !seen.insert(_names[k]).second;
    _isName[k] = _names[k].Compare(strPevName) != QAXUnicodeString::Different;
    _nameHashes.push_back(QAXCatalogDescriptionExt::ValueNameHash(_names[k]));
  }
}

void QAXCatalogValueSlots::Bind(QAXICatalogDescription* iDescription) {
  Bind(iDescription, static_cast<QAXISpecAttrAccess*>(nullptr));
}

void QAXCatalogValueSlots::Bind(QAXICatalogDescription* iDescription, QAXISpecAttrAccess* iAccess) {
  _description = iDescription;
  _ext = nullptr;
  _valueFeatures = false;
  _access = NULL_var;
  _size = 0;
  _verified = 0;
  _broken = false;
  for (std::size_t k = 0; k < _found.size(); ++k) {
    _features[k] = NULL_var;
    _found[k] = NULL_var;
    _looked[k] = 0;
  }
  _cutNames.clear();
  auto* ext = dynamic_cast<QAXCatalogDescriptionExt*>(iDescription);
  if (!ext)
    return;
  _ext = ext;
  _access = iAccess ? QAXISpecAttrAccess_var(iAccess)
                    : QAXISpecAttrAccess_var(static_cast<QAXBaseUnknown*>(iDescription));
  if (!!_access && !_versionKey)
    _versionKey = KeyNamed(*_access, strPevVersion);
  // The version is the description's own, read once per description as it always is.
  _valueFeatures = QAXCatalogVersion::HasValueFeatures(
      !!_access ? ext->GetCatalogVersion(*_access, _versionKey) : ext->GetCatalogVersion());
  if (!_valueFeatures || !_access)
    return;
  if (!_listKey)
    _listKey = KeyNamed(*_access, strPevKeywordsValues);
  _size = !!_listKey ? _access->GetListSize(_listKey) : 0;
}

void QAXCatalogValueSlots::Bind(QAXICatalogDescription* iDescription, int iProgress) {
  Bind(iDescription);
  if (!_valueFeatures || !_access || !_listKey)
    return;
  const int verified = iProgress < 0 ? -iProgress - 1 : iProgress;
  if (verified > _size)
    return;
  _verified = verified;
  _broken = iProgress < 0;
}

QAXISpecObject_var QAXCatalogValueSlots::FeatureAt(int iPosition, QAXUnicodeString& oCutName) {
  QAXISpecObject_var feature = QAXAdopt(_access->GetSpecObject(_listKey, iPosition));
  if (!!feature) {
    oCutName = feature->GetName();
    QAXCatalogServices::CutSpecObjNameNb(oCutName);
  }
  return feature;
}

QAXISpecObject* QAXCatalogValueSlots::ByNameRule(int iIndex) {
  if (_cutNames.empty()) {
    _cutNames.resize(_size);
    for (int p = 1; p <= _size; ++p)
      FeatureAt(p, _cutNames[p - 1]);
  }
  for (int p = 1; p <= _size; ++p)
    if (_cutNames[p - 1] == _names[iIndex]) {
      QAXUnicodeString cut;
      return _features[iIndex] = FeatureAt(p, cut);
    }
  return nullptr;
}

QAXISpecObject* QAXCatalogValueSlots::ValueFeature(int iIndex) {
  if (!_access || !_listKey)
    return nullptr;
  if (_looked[iIndex])
    return _features[iIndex];
  _looked[iIndex] = 1;
  // A position verified by an earlier binding needs no check again.
  if (iIndex < _verified)
    return _features[iIndex] = QAXAdopt(_access->GetSpecObject(_listKey, iIndex + 1));
  while (!_broken && _verified <= iIndex && _verified < _size) {
    QAXISpecObject_var feature = _byName[_verified]
                                     ? QAXISpecObject_var()
                                     : QAXAdopt(_access->GetSpecObject(_listKey, _verified + 1));
    if (!feature || !QAXCatalogServices::CutNameIs(feature->GetName(), _names[_verified])) {
      _broken = true;
      break;
    }
    _features[_verified] = std::move(feature);
    _looked[_verified] = 1;
    if (++_verified == _size)
      _ext->NoteValueNames(_nameHashes.data(), _size);
  }
  if (iIndex < _verified)
    return _features[iIndex];
  return ByNameRule(iIndex);
}

QAXISpecAttrAccess* QAXCatalogValueSlots::ValueAccess(int iIndex) {
  if (!_found[iIndex])
    if (QAXISpecObject* feature = ValueFeature(iIndex))
      _found[iIndex] = QAXISpecAttrAccess_var(static_cast<QAXBaseUnknown*>(feature));
  return _found[iIndex];
}

QAXISpecAttrKey* QAXCatalogValueSlots::KeyOf(QAXISpecAttrAccess& iAccess, ValueAttr iAttr) {
  // A key names its attribute in every feature that has one of that name.
  if (!_valueKeys[iAttr])
    _valueKeys[iAttr] = KeyNamed(iAccess, AttrName(iAttr));
  return _valueKeys[iAttr];
}

bool QAXCatalogValueSlots::Storage(int iIndex, ValueAttr iAttr, QAXISpecAttrAccess*& oAccess,
                                   QAXISpecAttrKey*& oKey) {
  oAccess = ValueAccess(iIndex);
  oKey = oAccess ? KeyOf(*oAccess, iAttr) : nullptr;
  return oKey != nullptr;
}

HRESULT QAXCatalogValueSlots::GetInteger(int iIndex, int& oValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->GetInteger(_names[iIndex], oValue) : E_FAIL;
  oValue = 0;
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  if (!Storage(iIndex, Integer, access, key) || !access->IsValuated(key))
    return E_FAIL;
  oValue = access->GetInteger(key);
  return S_OK;
}

HRESULT QAXCatalogValueSlots::GetDouble(int iIndex, double& oValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->GetDouble(_names[iIndex], oValue) : E_FAIL;
  oValue = 0.0;
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  if (!Storage(iIndex, Double, access, key) || !access->IsValuated(key))
    return E_FAIL;
  oValue = access->GetReal(key);
  return S_OK;
}

HRESULT QAXCatalogValueSlots::GetBoolean(int iIndex, unsigned char& oValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->GetBoolean(_names[iIndex], oValue) : E_FAIL;
  oValue = 0;
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  if (!Storage(iIndex, Integer, access, key) || !access->IsValuated(key))
    return E_FAIL;
  oValue = access->GetInteger(key) != 0 ? 1 : 0;
  return S_OK;
}

HRESULT QAXCatalogValueSlots::GetString(int iIndex, QAXUnicodeString& oValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->GetString(_names[iIndex], oValue) : E_FAIL;
  oValue = QAXUnicodeString();
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  if (!Storage(iIndex, String, access, key) || !access->IsValuated(key))
    return E_FAIL;
  oValue = access->GetString(key);
  return S_OK;
}

HRESULT QAXCatalogValueSlots::SetInteger(int iIndex, int iValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->SetInteger(_names[iIndex], iValue) : E_FAIL;
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  return Storage(iIndex, Integer, access, key) ? access->SetInteger(key, iValue) : E_FAIL;
}

HRESULT QAXCatalogValueSlots::SetDouble(int iIndex, double iValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->SetDouble(_names[iIndex], iValue) : E_FAIL;
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  return Storage(iIndex, Double, access, key) ? access->SetReal(key, iValue) : E_FAIL;
}

HRESULT QAXCatalogValueSlots::SetBoolean(int iIndex, unsigned char iValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->SetBoolean(_names[iIndex], iValue) : E_FAIL;
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  return Storage(iIndex, Integer, access, key) ? access->SetInteger(key, iValue ? 1 : 0) : E_FAIL;
}

HRESULT QAXCatalogValueSlots::SetString(int iIndex, const QAXUnicodeString& iValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->SetString(_names[iIndex], iValue) : E_FAIL;
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  return Storage(iIndex, String, access, key) ? access->SetString(key, iValue) : E_FAIL;
}
