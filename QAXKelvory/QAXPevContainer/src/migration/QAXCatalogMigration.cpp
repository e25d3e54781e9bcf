#include "QAXCatalogMigration.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "QAXCatalogChapterExt.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogDescriptionExt.h"
#include "QAXCatalogMigrationValues.h"
#include "QAXCatalogServices.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXCatalogVersion.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepType.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXPevNames.h"
#include "QAXSpecChangeBatch.h"
#include "QAXSpecServices.h"
#include "QAXSysAssert.h"

QAXKelvoryClass(QAXCatalogMigration, 2, QAXICatalogMigration, "catalogContainer");
QAXImplementBOA(QAXICatalogMigration, QAXCatalogMigration);

using namespace QAXCatalogChapterExtInternal;
using QAXCatalogMigrationValues::ReadOldValue;
using QAXCatalogMigrationValues::WriteValue;

namespace {

// The chapter's default values feature, or a null handle.
QAXISpecObject_var DefaultValuesOf(QAXBaseUnknown* iChapter) {
  QAXISpecAttrAccess_var access(iChapter);
  QAXISpecAttrKey_var key = KeyOf(access, strPevDefaultValues);
  return !key ? QAXISpecObject_var() : QAXAdopt(access->GetSpecObject(key));
}

// The chapter's version as the model holds it, read afresh (5 when unreadable).
int ChapterVersion(QAXBaseUnknown* iChapter) {
  QAXISpecAttrAccess_var values(DefaultValuesOf(iChapter));
  QAXISpecAttrKey_var version = KeyOf(values, strPevVersion);
  return !!version && values->IsValuated(version) ? values->GetInteger(version)
                                                  : QAXCatalogVersion::Oldest;
}

// The keyword-value features of a description by cut name, the first of each name.
class KeywordValues {
public:
  explicit KeywordValues(QAXISpecAttrAccess* iAccess) {
    QAXISpecAttrKey_var key = KeyOf(iAccess, strPevKeywordsValues);
    if (!key)
      return;
    _present = true;
    std::unique_ptr<QAXListValQAXBaseUnknown_var> values(iAccess->ListSpecObjects(key));
    for (int i = 1; values && i <= values->Size(); ++i) {
      QAXISpecObject_var value((*values)[i]);
      if (!value)
        continue;
      QAXUnicodeString name = value->GetName();
      QAXCatalogServices::CutSpecObjNameNb(name);
      _byName.emplace(name, value);
    }
  }
  bool Present() const { return _present; }
  // Takes in a keyword value appended after the list was read; a name met before keeps its first.
  void Add(QAXISpecObject* iValue) {
    QAXUnicodeString name = iValue->GetName();
    QAXCatalogServices::CutSpecObjNameNb(name);
    _byName.emplace(name, QAXISpecObject_var(iValue));
  }
  QAXISpecObject* Find(const QAXUnicodeString& iName) const {
    auto found = _byName.find(iName);
    return found == _byName.end() ? nullptr : static_cast<QAXISpecObject*>(found->second);
  }

private:
  bool _present = false;
  std::unordered_map<QAXUnicodeString, QAXISpecObject_var> _byName;
};

typedef std::vector<QAXICatalogKeyword_var> Keywords;

// Writes the old value of every keyword of the description into its keyword value. A keyword
// without an old value keeps the value it inherits.
HRESULT ConvertInPlace(QAXBaseUnknown* iDescription, const Keywords& iKeywords) {
  QAXISpecAttrAccess_var access(iDescription);
  if (!access)
    return E_FAIL;
  const KeywordValues values(access);
  for (const QAXICatalogKeyword_var& keyword : iKeywords) {
    if (!QAXAdopt(keyword->GetType()))
      return E_FAIL;
    QAXUnicodeString text;
    if (!ReadOldValue(*access, *keyword, text))
      continue;
    if (!values.Present())
      return E_FAIL;
    QAXISpecObject* value = values.Find(keyword->GetName());
    if (!value) {
      // Every description has the keyword values of its default values.
      QAXSysCheckFailure("ExpressionCheck:Val != NULL", __FILE__, __LINE__);
      return E_FAIL;
    }
    if (FAILED(WriteValue(value, *keyword, text)))
      return E_FAIL;
  }
  return S_OK;
}

// Gives the default values one keyword value per keyword, holding its old value.
HRESULT ConvertDefaultValues(QAXISpecObject& iValues, const Keywords& iKeywords,
                             QAXBaseUnknown* iContainer) {
  QAXISpecAttrAccess_var access(&iValues);
  QAXISpecAttrKey_var list = KeyOf(access, strPevKeywordsValues);
  KeywordValues values(access);
  for (const QAXICatalogKeyword_var& keyword : iKeywords) {
    if (!QAXAdopt(keyword->GetType()))
      return E_FAIL;
    const QAXUnicodeString name = keyword->GetName();
    QAXISpecObject_var value;
    InstantiateStartUp(value, QAXBaseUnknown_var(iContainer), QAXString("QAXCatalogValue"), name);
    QAXISpecAttrAccess_var valueAccess(value);
    QAXISpecAttrKey_var ref = KeyOf(valueAccess, strPevKeywordRef);
    QAXISpecObject_var keywordFeature(keyword);
    if (!value || !ref || !list || !keywordFeature ||
        FAILED(valueAccess->SetSpecObject(ref, keywordFeature)) ||
        FAILED(access->SetSpecObject(list, value)))
      return E_FAIL;
    values.Add(value);
    QAXUnicodeString text;
    if (!ReadOldValue(*access, *keyword, text))
      continue;
    // The first keyword value of that name, as a description finds it.
    if (FAILED(WriteValue(values.Find(name), *keyword, text)))
      return E_FAIL;
  }
  // The descriptions made from the default values inherit the new keyword values.
  iValues.Refresh();
  return S_OK;
}

// The family default values of the chapter; none when the list is missing or has a hole.
std::vector<QAXISpecObject_var> FamilyDefaultValues(QAXBaseUnknown* iChapter) {
  std::vector<QAXISpecObject_var> families;
  QAXISpecAttrAccess_var access(iChapter);
  QAXISpecAttrKey_var key = KeyOf(access, strPevListDefaultValues);
  if (!key)
    return families;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> list(access->ListSpecObjects(key));
  for (int i = 1; list && i <= list->Size(); ++i) {
    QAXISpecObject_var family((*list)[i]);
    if (!family)
      return {};
    families.push_back(family);
  }
  return families;
}

// Forgets the catalog version kept by the extensions of the chapter and of its entries.
void ResetVersionCaches(QAXICatalogChapter& iChapter,
                        const std::vector<QAXBaseUnknown_var>& iEntries) {
  if (auto* chapter = dynamic_cast<QAXCatalogChapterExt*>(&iChapter))
    chapter->ResetCatalogVersion();
  for (const QAXBaseUnknown_var& entry : iEntries) {
    QAXICatalogDescription_var description(entry);
    if (auto* extension = dynamic_cast<QAXCatalogDescriptionExt*>(
            static_cast<QAXICatalogDescription*>(description)))
      extension->ResetCatalogVersion();
  }
}

bool HasEmptyDescriptions(QAXBaseUnknown* iChapter) {
  QAXISpecAttrAccess_var access(iChapter);
  QAXISpecAttrKey_var key = KeyOf(access, strPevDescriptions);
  return !!key && access->GetListSize(key) == 0;
}

// Puts back the version the default values held before the conversion.
void RestoreVersion(QAXISpecAttrAccess* iValues, bool iWasLocal, int iVersion) {
  QAXISpecAttrKey_var key = KeyOf(iValues, strPevVersion);
  if (!key)
    return;
  if (iWasLocal)
    iValues->SetInteger(key, iVersion);
  else
    iValues->Unset(key);
}

// Steps 5 to 7 of a chapter: version 7, the descriptions, the old attributes of the default
// values. The entries converted are appended to ioEntries.
HRESULT ConvertDescriptions(QAXICatalogChapter& iChapter, QAXISpecObject& iValues,
                            const Keywords& iKeywords, std::vector<QAXBaseUnknown_var>& ioEntries) {
  QAXISpecAttrAccess_var access(&iValues);
  QAXISpecAttrKey_var version = KeyOf(access, strPevVersion);
  if (!version)
    return E_FAIL;
  const bool wasLocal = QAXSpecIsLocalValue(access, version) == S_OK;
  const int previous = wasLocal ? access->GetInteger(version) : QAXCatalogVersion::Oldest;
  if (FAILED(access->SetInteger(version, QAXCatalogVersion::ValueFeatures)))
    return E_FAIL;

  HRESULT hr = S_OK;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(iChapter.ListDescriptions());
  // A chapter gives no list for an empty "Descriptions": it has nothing to convert.
  if (!descriptions && !HasEmptyDescriptions(&iChapter))
    hr = E_FAIL;
  for (int i = 1; SUCCEEDED(hr) && descriptions && i <= descriptions->Size(); ++i) {
    QAXBaseUnknown_var description((*descriptions)[i]);
    ioEntries.push_back(description);
    hr = ConvertInPlace(description, iKeywords);
  }
  for (const QAXICatalogKeyword_var& keyword : iKeywords) {
    if (FAILED(hr))
      break;
    const QAXUnicodeString name = keyword->GetName();
    // "Name" stays: the name of old descriptions is read from it.
    if (name.Compare(strPevName) != QAXUnicodeString::Different || !KeyOf(access, name))
      continue;
    hr = iValues.RemoveAttribute(name.ToUTF8().c_str());
  }
  if (FAILED(hr))
    RestoreVersion(access, wasLocal, previous);
  return hr;
}

HRESULT ConvertChapter(QAXICatalogChapter& iChapter, QAXBaseUnknown* iContainer) {
  QAXISpecObject_var feature(&iChapter);
  if (!feature)
    return S_OK;
  QAXISpecObject_var startUp = QAXAdopt(feature->GetStartUp());
  if (FAILED(QAXSpecIsInCatalog(startUp)) ||
      ChapterVersion(&iChapter) >= QAXCatalogVersion::ValueFeatures)
    return S_OK;
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> list(iChapter.ListKeywords());
  if (!list || list->Size() == 0)
    return S_OK;
  Keywords keywords;
  for (int i = 1; i <= list->Size(); ++i) {
    if (!(*list)[i])
      return E_FAIL;
    keywords.push_back((*list)[i]);
  }

  QAXICatalogDescription_var defaults = QAXAdopt(iChapter.GetDefaultValues());
  QAXISpecObject_var values(defaults);
  if (!values)
    return E_FAIL;
  std::vector<QAXBaseUnknown_var> entries{QAXBaseUnknown_var(defaults)};
  HRESULT hr = ConvertDefaultValues(*values, keywords, iContainer);
  for (const QAXISpecObject_var& family : FamilyDefaultValues(&iChapter)) {
    if (FAILED(hr))
      break;
    entries.push_back(QAXBaseUnknown_var(family));
    hr = ConvertInPlace(family, keywords);
  }
  if (SUCCEEDED(hr))
    hr = ConvertDescriptions(iChapter, *values, keywords, entries);
  ResetVersionCaches(iChapter, entries);
  return hr;
}

} // namespace

HRESULT QAXCatalogMigration::Migrate() {
  QAXSpecChangeBatch batch;
  QAXBaseUnknown* container = static_cast<QAXBaseUnknown*>(this);
  QAXICatalogChapterFactory_var factory(container);
  if (!factory)
    return E_FAIL;
  QAXICatalogChapter* root = nullptr;
  if (FAILED(factory->GetRootChapter(root)) || !root)
    return E_FAIL;
  const int rootVersion = ChapterVersion(root);
  root->Release();
  if (rootVersion >= QAXCatalogVersion::ValueFeatures)
    return S_FALSE;
  std::unique_ptr<QAXListValQAXICatalogChapter_var> chapters(factory->ListChapters());
  if (!chapters)
    return E_FAIL;
  for (int i = 1; i <= chapters->Size(); ++i) {
    QAXICatalogChapter* chapter = (*chapters)[i];
    if (chapter && FAILED(ConvertChapter(*chapter, container)))
      return E_FAIL;
  }
  return S_OK;
}
