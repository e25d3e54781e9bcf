#include "QAXCatalogValueSlots.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "QAXCatalogDescriptionExt.h"
#include "QAXCatalogServices.h"
#include "QAXCatalogVersion.h"
#include "QAXISpecObject.h"
#include "QAXPevNames.h"
#include "QAXSameBytes.h"
#include "QAXSpecFeatureWriter.h"

namespace {

const QAXUnicodeString& AttrName(int iAttr) {
  static const QAXUnicodeString* const names[] = {&strPevValueInteger, &strPevValueDouble,
                                                  &strPevValueString};
  return *names[iAttr];
}

// Whether the units are one or more groups of a dot and digits, as a cut removes them.
bool IsNumberSuffix(std::basic_string_view<unsigned char> iUnits) {
  const unsigned char* p = iUnits.data();
  const unsigned char* const end = p + iUnits.size();
  while (p != end && *p == '.') {
    const unsigned char* const digits = ++p;
    while (p != end && static_cast<unsigned char>(*p - '0') < 10)
      ++p;
    if (p == digits)
      return false;
    if (p == end)
      return true;
  }
  return false;
}

// IsNumberSuffix of iName's units from iAt on. The common suffix, one dot and up to eight digits
// at the end of a name of eight units or more, is tested on the name's last word: xored with
// '0', a digit is a byte below 10, and any other byte has its high bit set either itself or once
// 0x76 is added (a carry only leaves a byte that is no digit); any other suffix goes to the full
// scan.
inline bool EndsInNumberSuffix(std::basic_string_view<unsigned char> iName, std::size_t iAt) {
  const std::size_t digits = iName.size() - iAt - 1;
  if constexpr (std::endian::native == std::endian::little) {
    if (iName.size() >= 8 && digits >= 1 && digits <= 8 && iName[iAt] == '.') {
      constexpr std::uint64_t zeros = 0x3030303030303030ull, highs = 0x8080808080808080ull;
      std::uint64_t word;
      std::memcpy(&word, iName.data() + iName.size() - 8, 8);
      // The bytes before the digits read as digits.
      const std::uint64_t kept = ~std::uint64_t(0) << (8 * (8 - digits));
      const std::uint64_t values = (word ^ zeros) & kept;
      if (((values | (values + 0x7676767676767676ull)) & highs) == 0)
        return true;
    }
  }
  return IsNumberSuffix(iName.substr(iAt));
}

QAXISpecAttrKey_var KeyNamed(const QAXSpecFeatureReader& iFeature, const QAXUnicodeString& iName) {
  return QAXAdopt(iFeature.GetAttrKey(iName.ToUTF8().c_str()));
}

// A feature's name with a unit above 0xFF, cut and compared to the name: kept out of the walk's
// common path.
[[gnu::noinline]] bool WideNameIs(const QAXSpecFeatureReader& iFeature, std::u16string& ioUnits,
                                  const QAXUnicodeString& iName) {
  iFeature.GetNameUnits(ioUnits);
  return QAXCatalogServices::CutNameIs(ioUnits, iName);
}

} // namespace

bool QAXCatalogValueSlots::NameAtIs(std::basic_string_view<unsigned char> iName,
                                    const PositionCheck& iCheck, int iIndex) const {
  // A keyword name with a unit above 0xFF is none of these names once cut.
  if (iCheck.kind != PositionCheck::Narrow)
    return false;
  const std::size_t n = iCheck.size;
  const std::basic_string<unsigned char>& name = _narrowNames[iIndex];
  if (n == 0)
    return QAXCatalogServices::CutNameIs(iName, name);
  // Cut to the name, the feature's name is the name itself or the name and a number suffix.
  if (iName.size() < n || !qax::SameBytes(iName.data(), name.data(), n))
    return false;
  if (iName.size() == n)
    return iCheck.cutSelf;
  return iCheck.cutStops && EndsInNumberSuffix(iName, n);
}

QAXCatalogValueSlots::QAXCatalogValueSlots(std::vector<QAXUnicodeString> iNames)
    : _names(std::move(iNames)), _isName(_names.size(), 0), _narrowNames(_names.size()),
      _checks(_names.size()), _numbered(_names.size()), _features(_names.size()),
      _looked(_names.size(), 0) {
  std::unordered_set<QAXUnicodeString> seen;
  for (std::size_t k = 0; k < _names.size(); ++k) {
    PositionCheck& check = _checks[k];
    _isName[k] = _names[k].Compare(strPevName) != QAXUnicodeString::Different;
    for (const char16_t unit : _names[k].Units()) {
      if (unit > 0xFF) {
        check.kind = PositionCheck::Wide;
        break;
      }
      _narrowNames[k].push_back(static_cast<unsigned char>(unit));
    }
    if (check.kind == PositionCheck::Narrow) {
      const std::basic_string<unsigned char>& name = _narrowNames[k];
      check.cutSelf = QAXCatalogServices::CutNameIs(name, name);
      std::basic_string<unsigned char> numbered = name;
      numbered.push_back('.');
      numbered.push_back('1');
      check.cutStops = QAXCatalogServices::CutNameIs(numbered, name);
      check.size = std::uint32_t(name.size());
      if (check.cutStops)
        _numbered[k] = QAXSpecFeatureReader::Numbered(name);
    }
    if (!seen.insert(_names[k]).second) {
      check.kind = PositionCheck::ByName;
      _numbered[k] = QAXSpecFeatureReader::NumberedName();
    }
  }
}

[[gnu::always_inline]] inline void
QAXCatalogValueSlots::BindTo(QAXICatalogDescription* iDescription) {
  _description = iDescription;
  _ext = nullptr;
  _valueFeatures = false;
  _reader = QAXSpecFeatureReader();
  _size = 0;
  _verified = 0;
  _broken = false;
  // Only name-rule answers are kept by keyword, each written when looked up: no reset of them.
  if (_named) {
    std::fill(_looked.begin(), _looked.end(), 0);
    _cutNames.clear();
    _named = false;
  }
  // _list keeps its room and size: a listing of the same size as the last writes in place.
  auto* ext = QAXCatalogDescriptionExt::Of(iDescription);
  if (!ext) {
    _list.clear();
    return;
  }
  _ext = ext;
  if (!!_versionKey && !!_listKey) {
    // The walk's common case: the feature, the version's reference and the list read in one call
    // (a list read for nothing when the version has no value features).
    const void* key = nullptr;
    const QAXSpecFeatureReader through = QAXSpecFeatureReader::ReferenceWithoutAndList(
        iDescription, _reader, _versionKey, _versionMemo, key, _listKey, _listMemo, _list);
    if (!_reader.IsFeature()) {
      _valueFeatures = QAXCatalogVersion::HasValueFeatures(ext->GetCatalogVersion());
      return;
    }
    _valueFeatures = QAXCatalogVersion::HasValueFeatures(
        ext->GetCatalogVersion([&] { return VersionThrough(_reader, through, key); }));
    if (!_valueFeatures)
      _list.clear();
    _size = int(_list.size());
    return;
  }
  _reader = QAXSpecFeatureReader(iDescription);
  if (!_reader.IsFeature()) {
    _list.clear();
    _valueFeatures = QAXCatalogVersion::HasValueFeatures(ext->GetCatalogVersion());
    return;
  }
  if (!_versionKey)
    _versionKey = KeyNamed(_reader, strPevVersion);
  // The version is the description's own, read once per description as it always is.
  _valueFeatures = QAXCatalogVersion::HasValueFeatures(
      ext->GetCatalogVersion([this] { return VersionOf(_reader); }));
  if (!_valueFeatures) {
    _list.clear();
    return;
  }
  if (!_listKey)
    _listKey = KeyNamed(_reader, strPevKeywordsValues);
  if (!!_listKey)
    _reader.ListFeatures(_listKey, _listMemo, _list);
  else
    _list.clear();
  _size = int(_list.size());
}

void QAXCatalogValueSlots::Bind(QAXICatalogDescription* iDescription) {
  BindTo(iDescription);
}

int QAXCatalogValueSlots::VersionOf(const QAXSpecFeatureReader& iFeature) {
  const void* key = nullptr;
  const QAXSpecFeatureReader through = iFeature.ReferenceWithout(_versionKey, _versionMemo, key);
  return VersionThrough(iFeature, through, key);
}

[[gnu::always_inline]] inline int
QAXCatalogValueSlots::VersionThrough(const QAXSpecFeatureReader& iFeature,
                                     const QAXSpecFeatureReader& iThrough, const void* iKey) {
  int version = 0;
  const auto readIn = [&](const QAXSpecFeatureReader& iFrom) {
    return iFrom.ReadInteger(_versionKey, version) ? version : QAXCatalogVersion::Oldest;
  };
  // Descriptions of a chapter mostly hold no version of their own and read their shared
  // reference's: read there once while the model stays as it is. A walk that writes between
  // two descriptions (a build) reads each one's as it is, making nothing to drop.
  const std::uint64_t now = *_changeCount;
  if (now != _versionAt) {
    _versionAt = now;
    _versionOf = nullptr;
    return readIn(iFeature);
  }
  if (!iThrough.IsFeature())
    return readIn(iFeature);
  if (iThrough.Feature() == _versionOf && iKey == _versionKeyOf)
    return _version;
  if (iThrough.ResolvedKey(_versionKey) != iKey)
    return readIn(iFeature);
  _versionOf = iThrough.Feature();
  _versionKeyOf = iKey;
  _version = readIn(iThrough);
  return _version;
}

void QAXCatalogValueSlots::Bind(QAXICatalogDescription* iDescription, int iProgress) {
  BindTo(iDescription);
  if (!_valueFeatures || !_reader.IsFeature() || !_listKey)
    return;
  const int verified = iProgress < 0 ? -iProgress - 1 : iProgress;
  if (verified > _size)
    return;
  _verified = verified;
  _broken = iProgress < 0;
}

QAXSpecFeatureReader QAXCatalogValueSlots::ByNameRule(int iIndex) {
  _named = true;
  if (_cutNames.empty()) {
    _cutNames.resize(_size);
    for (int p = 1; p <= _size; ++p) {
      const QAXSpecFeatureReader feature = FeatureAt(p);
      if (feature.IsFeature()) {
        _cutNames[p - 1] = feature.GetName();
        QAXCatalogServices::CutSpecObjNameNb(_cutNames[p - 1]);
      }
    }
  }
  for (int p = 1; p <= _size; ++p)
    if (_cutNames[p - 1] == _names[iIndex])
      return _features[iIndex] = FeatureAt(p);
  return _features[iIndex] = QAXSpecFeatureReader();
}

void QAXCatalogValueSlots::NoteVerified() {
  if (!_verifiedNames || int(_verifiedNames->names.size()) != _size) {
    _verifiedNames = std::make_shared<QAXCatalogDescriptionExt::ValueNames>();
    _verifiedNames->names.assign(_names.begin(), _names.begin() + _size);
  }
  _ext->NoteValueNames(_verifiedNames);
}

bool QAXCatalogValueSlots::VerifiedAt(int iPosition) {
  const QAXSpecFeatureReader& feature = _list[iPosition];
  const PositionCheck& check = _checks[iPosition];
  if (check.kind == PositionCheck::ByName || !feature.IsFeature())
    return false;
  // Names of one-byte units are compared where they are stored.
  std::basic_string_view<unsigned char> narrow;
  if (!feature.GetNarrowName(narrow))
    return WideNameIs(feature, _nameUnits, _names[iPosition]);
  return NameAtIs(narrow, check, iPosition);
}

inline void QAXCatalogValueSlots::VerifyTo(int iEnd) {
  // Runs of the common names in one call each; any other name by the whole rule.
  int verified = _verified;
  for (;;) {
    verified += int(QAXSpecFeatureReader::CountNumbered(
        _list.data() + verified, _numbered.data() + verified, std::size_t(iEnd - verified)));
    if (verified == iEnd)
      break;
    if (!VerifiedAt(verified)) {
      _broken = true;
      break;
    }
    ++verified;
  }
  _verified = verified;
}

QAXSpecFeatureReader QAXCatalogValueSlots::ValueFeature(int iIndex) {
  if (!_reader.IsFeature() || !_listKey)
    return QAXSpecFeatureReader();
  // A verified position holds its keyword's feature, whichever binding verified it.
  if (iIndex < _verified)
    return _list[iIndex];
  if (_looked[iIndex])
    return _features[iIndex];
  if (!_broken && _verified < _size) {
    VerifyTo(std::min(iIndex + 1, _size));
    if (_verified == _size)
      NoteVerified();
    if (iIndex < _verified)
      return _list[iIndex];
  }
  _looked[iIndex] = 1;
  return ByNameRule(iIndex);
}

QAXISpecAttrKey* QAXCatalogValueSlots::KeyOf(const QAXSpecFeatureReader& iFeature,
                                             ValueAttr iAttr) {
  // A key names its attribute in every feature that has one of that name.
  if (!_valueKeys[iAttr])
    _valueKeys[iAttr] = KeyNamed(iFeature, AttrName(iAttr));
  return _valueKeys[iAttr];
}

bool QAXCatalogValueSlots::StorageByRule(int iIndex, ValueAttr iAttr,
                                         QAXSpecFeatureReader& oFeature, QAXISpecAttrKey*& oKey) {
  oFeature = ValueFeature(iIndex);
  oKey = oFeature.IsFeature() ? KeyOf(oFeature, iAttr) : nullptr;
  return oKey != nullptr;
}

template <class Write>
HRESULT QAXCatalogValueSlots::WriteValue(int iIndex, ValueAttr iAttr, Write&& iWrite) {
  QAXSpecFeatureReader feature;
  QAXISpecAttrKey* key = nullptr;
  if (!Storage(iIndex, iAttr, feature, key))
    return E_FAIL;
  return iWrite(QAXSpecFeatureWriter(feature), key);
}

HRESULT QAXCatalogValueSlots::GetInteger(int iIndex, int& oValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->GetInteger(_names[iIndex], oValue) : E_FAIL;
  oValue = 0;
  QAXSpecFeatureReader feature;
  QAXISpecAttrKey* key = nullptr;
  return Storage(iIndex, Integer, feature, key) && feature.ReadInteger(key, oValue) ? S_OK : E_FAIL;
}

HRESULT QAXCatalogValueSlots::GetBoolean(int iIndex, unsigned char& oValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->GetBoolean(_names[iIndex], oValue) : E_FAIL;
  oValue = 0;
  QAXSpecFeatureReader feature;
  QAXISpecAttrKey* key = nullptr;
  int value = 0;
  if (!Storage(iIndex, Integer, feature, key) || !feature.ReadInteger(key, value))
    return E_FAIL;
  oValue = value != 0 ? 1 : 0;
  return S_OK;
}

HRESULT QAXCatalogValueSlots::GetString(int iIndex, QAXUnicodeString& oValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->GetString(_names[iIndex], oValue) : E_FAIL;
  oValue = QAXUnicodeString();
  QAXSpecFeatureReader feature;
  QAXISpecAttrKey* key = nullptr;
  return Storage(iIndex, String, feature, key) && feature.ReadString(key, oValue) ? S_OK : E_FAIL;
}

HRESULT QAXCatalogValueSlots::GetStoredText(int iIndex, std::string& oValue) {
  if (!_valueFeatures || _isName[iIndex])
    return S_FALSE;
  QAXSpecFeatureReader feature;
  QAXISpecAttrKey* key = nullptr;
  if (!Storage(iIndex, String, feature, key) || !feature.ReadText(key, oValue))
    return E_FAIL;
  return S_OK;
}

HRESULT QAXCatalogValueSlots::GetAsciiString(int iIndex, std::string& oValue) {
  const HRESULT stored = GetStoredText(iIndex, oValue);
  if (stored != S_OK)
    return stored;
  for (const char c : oValue)
    if (static_cast<unsigned char>(c) >= 0x80)
      return S_FALSE;
  return S_OK;
}

HRESULT QAXCatalogValueSlots::SetInteger(int iIndex, int iValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->SetInteger(_names[iIndex], iValue) : E_FAIL;
  return WriteValue(iIndex, Integer,
                    [&](const QAXSpecFeatureWriter& iWriter, QAXISpecAttrKey* iKey) {
                      return iWriter.SetInteger(iKey, iValue);
                    });
}

HRESULT QAXCatalogValueSlots::SetDouble(int iIndex, double iValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->SetDouble(_names[iIndex], iValue) : E_FAIL;
  return WriteValue(iIndex, Double,
                    [&](const QAXSpecFeatureWriter& iWriter, QAXISpecAttrKey* iKey) {
                      return iWriter.SetReal(iKey, iValue);
                    });
}

HRESULT QAXCatalogValueSlots::SetBoolean(int iIndex, unsigned char iValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->SetBoolean(_names[iIndex], iValue) : E_FAIL;
  return WriteValue(iIndex, Integer,
                    [&](const QAXSpecFeatureWriter& iWriter, QAXISpecAttrKey* iKey) {
                      return iWriter.SetInteger(iKey, iValue ? 1 : 0);
                    });
}

HRESULT QAXCatalogValueSlots::SetString(int iIndex, const QAXUnicodeString& iValue) {
  if (!_valueFeatures || _isName[iIndex])
    return _description ? _description->SetString(_names[iIndex], iValue) : E_FAIL;
  return WriteValue(iIndex, String,
                    [&](const QAXSpecFeatureWriter& iWriter, QAXISpecAttrKey* iKey) {
                      return iWriter.SetString(iKey, iValue);
                    });
}
