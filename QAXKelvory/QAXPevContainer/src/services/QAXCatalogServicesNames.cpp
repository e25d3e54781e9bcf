// Names of features, the alias of catalog objects, the "Name" keyword and keyword-value lookups.
#include <cstdlib>
#include <cstring>
#include <string>

#include "QAXCatalogServices.h"
#include "QAXCatalogDescriptionExt.h"
#include "QAXCatalogVersion.h"
#include "QAXEnvironment.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXPevNames.h"
#include "QAXSpecAttrKind.h"
#include "QAXSpecFeatureReader.h"
#include "QAXSysAssert.h"

namespace {

// Only the ASCII digits count, so digits of other scripts end the scan in CutLength.
bool IsDigit(QAXUnicodeChar iChar) {
  return iChar >= u'0' && iChar <= u'9';
}

std::string Utf8(const QAXUnicodeString& iText) {
  return iText.ToUTF8();
}

// Keyword values of catalogs from this version on are features of their own.

// The "Version" of a description; 5 when it has none.
int DescriptionVersion(QAXISpecAttrAccess& iAccess) {
  QAXISpecAttrKey* key = iAccess.GetAttrKey(Utf8(strPevVersion).c_str());
  if (!key)
    return 5;
  const int version = iAccess.GetInteger(key);
  key->Release();
  return version;
}

} // namespace

namespace {
// The length of the name once cut (see CutSpecObjNameNb), of its units as stored or as bytes.
template <class Units> int CutLength(const Units& iUnits) {
  // Walks back over groups made of a dot and at least one digit, moving the cut to the dot of
  // each. "Bolt.12.3" is cut first at 7 and then at 4, which leaves "Bolt". "Bolt12" has no dot
  // and stays whole.
  const int length = int(iUnits.size());
  // The shortest name that can be cut has three units, such as "a.1".
  if (length <= 2)
    return length;
  int cut = length;
  // The first character is never examined: ".12" stays a name.
  for (int i = length - 1; i >= 1; --i) {
    // Bytes of a multi-byte UTF-8 character are all 0x80 or above and can be neither a digit nor a
    // dot, so scanning bytes cuts at the same character as scanning stored units.
    const QAXUnicodeChar c = iUnits[i];
    if (IsDigit(c))
      continue;
    // The second test demands a digit between the dot and the current cut. "Bolt." therefore stays
    // whole, and "Bolt..1" becomes "Bolt.".
    if (c == u'.' && i != cut - 1) {
      cut = i;
      continue;
    }
    break;
  }
  return cut > 0 ? cut : length;
}
} // namespace

void QAXCatalogServices::CutSpecObjNameNb(QAXUnicodeString& ioName) {
  const int cut = CutLength(ioName.Units());
  if (cut < ioName.GetLengthInChar())
    ioName = ioName.SubString(0, cut);
}

bool QAXCatalogServices::CutNameIs(const QAXUnicodeString& iName, const QAXUnicodeString& iCut) {
  return CutNameIs(iName.Units(), iCut);
}

// Answers as if iName had been cut and compared, without building the cut text. "Bolt.12" matches
// "Bolt" but not "Bolt.12", because iCut is taken as already cut.
bool QAXCatalogServices::CutNameIs(const std::u16string& iName, const QAXUnicodeString& iCut) {
  const std::u16string& cut = iCut.Units();
  return CutLength(iName) == int(cut.size()) && iName.compare(0, cut.size(), cut) == 0;
}

bool QAXCatalogServices::CutNameIs(std::basic_string_view<unsigned char> iName,
                                   std::basic_string_view<unsigned char> iCut) {
  // The length test must come first: the cut length never exceeds the size of iName, so equality
  // keeps memcmp within both texts.
  return CutLength(iName) == int(iCut.size()) &&
         std::memcmp(iName.data(), iCut.data(), iCut.size()) == 0;
}

// The outputs can be set even when the answer is E_FAIL: an object that has the access but lacks a
// usable key still hands out the access. Callers therefore null both pointers beforehand and
// release whichever came back. If the object has no access at all, neither output is touched.
HRESULT QAXCatalogServices::GetAttrAccessAndKey(QAXBaseUnknown& iObject,
                                                const QAXUnicodeString& iAttrName,
                                                QAXISpecAttrAccess*& oAccess,
                                                QAXISpecAttrKey*& oKey) {
  QAXISpecAttrAccess* access = nullptr;
  if (FAILED(iObject.QueryInterface(IID_QAXISpecAttrAccess, (void**)&access)) || !access)
    return E_FAIL;
  oAccess = access;
  oKey = access->GetAttrKey(Utf8(iAttrName).c_str());
  return (oKey && !oKey->IsNull()) ? S_OK : E_FAIL;
}

// The outcome is told by oState, as the result is S_OK in every case. A "Name" that is not a
// string counts as not valued, and oName is then empty.
HRESULT QAXCatalogServices::GetNameAttrVal(QAXISpecAttrAccess& iAccess, NameAttrStatusEnum& oState,
                                           QAXUnicodeString& oName) {
  oName = QAXUnicodeString();
  QAXISpecAttrKey* key = iAccess.GetAttrKey(Utf8(strPevName).c_str());
  if (!key) {
    oState = NameAttrAbsent;
    return S_OK;
  }
  if (iAccess.IsValuated(key) && iAccess.GetType(key) == QAXSpecKindString) {
    oState = NameAttrValued;
    oName = iAccess.GetString(key);
  } else {
    oState = NameAttrNotValued;
  }
  key->Release();
  return S_OK;
}

// The counterpart of GetNameAttrVal for a feature reader, with the same three states. There is no
// separate test for a value; a failed read means not valued.
void QAXCatalogServices::NameAttrValOf(const QAXSpecFeatureReader& iFeature,
                                       NameAttrStatusEnum& oState, QAXUnicodeString& oName) {
  static const std::string nameText = Utf8(strPevName);
  oName = QAXUnicodeString();
  QAXISpecAttrKey_var key = QAXAdopt(iFeature.GetAttrKey(nameText.c_str()));
  if (!key) {
    oState = NameAttrAbsent;
    return;
  }
  oState = iFeature.GetType(key) == QAXSpecKindString && iFeature.ReadString(key, oName)
               ? NameAttrValued
               : NameAttrNotValued;
}

// S_OK comes with a feature the caller must release, S_FALSE means that no value matches, and a
// failure means that the description could not be searched.
HRESULT QAXCatalogServices::GetDescKVFromKwdSOName(QAXICatalogDescription& iDescription,
                                                   const QAXUnicodeString& iKeywordName,
                                                   QAXISpecObject*& oKeywordValue) {
  oKeywordValue = nullptr;
  QAXISpecAttrAccess_var access(&iDescription);
  if (!access)
    return E_FAIL;
  QAXISpecAttrKey* key = access->GetAttrKey(Utf8(strPevKeywordsValues).c_str());
  // A missing list is normal for a version without value features and gives S_FALSE; for other
  // versions it is an error. A description without a "Version" is judged as version 5.
  if (!key)
    return !QAXCatalogVersion::HasValueFeatures(DescriptionVersion(*access)) ? S_FALSE : E_FAIL;
  // A description of ours answers from its names read once, the same first feature.
  if (auto* own = dynamic_cast<QAXCatalogDescriptionExt*>(&iDescription)) {
    key->Release();
    oKeywordValue = own->FindValueFeature(iKeywordName);
    return oKeywordValue ? S_OK : S_FALSE;
  }
  HRESULT hr = S_FALSE;
  const int count = access->GetListSize(key);
  for (int i = 1; i <= count && !oKeywordValue; ++i) {
    QAXISpecObject* value = access->GetSpecObject(key, i);
    if (!value)
      continue;
    QAXUnicodeString name = value->GetName();
    // Only the feature's name is cut, so "Name.3" answers to the keyword "Name". The first match
    // ends the loop, and the features passed over are released.
    CutSpecObjNameNb(name);
    if (name == iKeywordName) {
      oKeywordValue = value;
      hr = S_OK;
    } else {
      value->Release();
    }
  }
  key->Release();
  return hr;
}

HRESULT QAXCatalogServices::GetDescNameKeywordVal(QAXICatalogDescription& iDescription,
                                                  NameAttrStatusEnum& oState,
                                                  QAXUnicodeString& oName) {
  oState = NameAttrAbsent;
  oName = QAXUnicodeString();
  QAXISpecObject* value = nullptr;
  HRESULT hr = GetDescKVFromKwdSOName(iDescription, strPevName, value);
  if (FAILED(hr))
    return hr;
  // The lookup's S_FALSE is no failure, so the null pointer is what tells that no value feature
  // was found.
  if (!value) {
    oState = NameAttrNotValued;
    return S_OK;
  }
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  hr = GetAttrAccessAndKey(*value, strPevValueString, access, key);
  if (SUCCEEDED(hr)) {
    if (access->IsValuated(key)) {
      oState = NameAttrValued;
      oName = access->GetString(key);
    }
    hr = S_OK;
  }
  // Both are tested outside the success branch because GetAttrAccessAndKey may hand out an access,
  // or a null key, along with a failure.
  if (key)
    key->Release();
  if (access)
    access->Release();
  value->Release();
  return hr;
}

HRESULT QAXCatalogServices::SetDescNameKeywordVal(QAXICatalogDescription& iDescription,
                                                  QAXUnicodeString iName) {
  QAXISpecObject* value = nullptr;
  HRESULT hr = GetDescKVFromKwdSOName(iDescription, strPevName, value);
  if (FAILED(hr))
    return hr;
  // Without a feature for the "Name" keyword nothing is written, and the caller still gets S_OK.
  if (!value)
    return S_OK;
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  hr = GetAttrAccessAndKey(*value, strPevValueString, access, key);
  if (SUCCEEDED(hr))
    hr = access->SetString(key, iName);
  if (key)
    key->Release();
  if (access)
    access->Release();
  value->Release();
  return hr;
}

// Tries the sources in order: the object's own "Name", then for a description whose "Name" has no
// value the value of its "Name" keyword, and last the feature's name. oFromFeatureName is 1
// whenever the last step was reached, even if it found no feature and the alias stayed empty.
HRESULT QAXCatalogServices::GetChapterAndDescAlias(QAXBaseUnknown& iObject,
                                                   QAXUnicodeString& oAlias,
                                                   unsigned char& oFromFeatureName) {
  oAlias = QAXUnicodeString();
  oFromFeatureName = 0;
  // A feature's own "Name" is read from the feature itself, without an attribute access.
  const QAXSpecFeatureReader reader(&iObject);
  QAXISpecAttrAccess_var access;
  if (!reader.IsFeature())
    access = QAXISpecAttrAccess_var(&iObject);
  if (!reader.IsFeature() && !access) {
    // Only developers are stopped, once, and only when they ask for it.
    static bool firstTime = true;
    if (firstTime && QAXDevelopmentStage()) {
      firstTime = false;
      QAXAssert(!QAXGetEnv("QAXPevFailure"));
    }
    return E_FAIL;
  }
  NameAttrStatusEnum state = NameAttrAbsent;
  QAXUnicodeString name;
  if (reader.IsFeature())
    NameAttrValOf(reader, state, name);
  else
    GetNameAttrVal(*access, state, name);
  if (state == NameAttrValued) {
    oAlias = name;
  } else if (state == NameAttrNotValued) {
    // Reached only when the attribute exists without a usable value; when it is absent the keyword
    // is not consulted and the feature's name is used.
    QAXICatalogDescription_var description(&iObject);
    if (!!description) {
      NameAttrStatusEnum keywordState = NameAttrAbsent;
      if (SUCCEEDED(GetDescNameKeywordVal(*description, keywordState, name)) &&
          keywordState == NameAttrValued)
        oAlias = name;
    }
  }
  static const QAXUnicodeString blank(" ");
  // Only an empty text or exactly one space gives way to the feature's name; two spaces would be
  // kept as an alias.
  if (state == NameAttrAbsent || oAlias.IsEmpty() || oAlias == blank) {
    oFromFeatureName = 1;
    oAlias = QAXUnicodeString();
    QAXISpecObject_var feature;
    if (!reader.IsFeature())
      feature = QAXISpecObject_var(&iObject);
    if (reader.IsFeature() || !!feature) {
      const QAXUnicodeString featureName =
          reader.IsFeature() ? reader.GetName() : feature->GetName();
      static const QAXUnicodeString startUpPrefix("QAXSU_");
      // Everything through the prefix is dropped, wherever it stands: "QAXSU_Screw" and
      // "MyQAXSU_Screw" both give "Screw".
      const int at = featureName.SearchSubString(startUpPrefix);
      oAlias = at < 0 ? featureName
                      : featureName.SubString(at + startUpPrefix.GetLengthInChar(),
                                              featureName.GetLengthInChar());
    }
  }
  return S_OK;
}

// A short route for a plain ASCII "Name", read without decoding. False means that the alias has to
// be found another way, and ioText is then unchanged. ioRoom is a reusable buffer whose content is
// not a result.
bool QAXCatalogServices::AppendStoredAliasText(const QAXSpecFeatureReader& iFeature,
                                               std::string& ioText, std::string& ioRoom) {
  static const std::string nameText = Utf8(strPevName);
  if (!iFeature.IsFeature())
    return false;
  QAXISpecAttrKey_var key = QAXAdopt(iFeature.GetAttrKey(nameText.c_str()));
  if (!key || iFeature.GetType(key) != QAXSpecKindString || !iFeature.ReadText(key, ioRoom))
    return false;
  // ASCII reads the same decoded; an empty or blank "Name" gives way to the feature name.
  for (const char c : ioRoom)
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  if (ioRoom.empty() || ioRoom == " ")
    return false;
  // The text ends at its first null character, if there is one; otherwise find gives npos and the
  // whole of it is appended.
  ioText.append(ioRoom, 0, ioRoom.find('\0'));
  return true;
}

// Goes from a value feature to its keyword: "Mass.2" is cut to "Mass" and looked up in the
// chapter. Whatever goes wrong is answered with S_FALSE and a null oKeyword, so callers must
// compare with S_OK instead of using SUCCEEDED.
HRESULT QAXCatalogServices::GetChapKwdFromKVSOName(QAXICatalogChapter& iChapter,
                                                   QAXISpecObject& iKeywordValue,
                                                   QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  QAXUnicodeString name = iKeywordValue.GetName();
  CutSpecObjNameNb(name);
  QAXICatalogKeyword* opKeyword = nullptr;
  const HRESULT hr = iChapter.FindKeyword(name, opKeyword);
  if (FAILED(hr))
    return S_FALSE;
  if (!QAXCheck(opKeyword != NULL))
    return S_FALSE;
  // The answer counts only if its name equals the cut name exactly; otherwise its reference is
  // given back here.
  if (opKeyword->GetName() != name) {
    opKeyword->Release();
    return S_FALSE;
  }
  oKeyword = opKeyword;
  return S_OK;
}
