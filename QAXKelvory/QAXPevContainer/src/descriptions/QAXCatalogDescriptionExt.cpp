// The class, its registration and lifetime; identity, chapter, version, object filter, the
// naming rule, the upgrade of old descriptions and the operations left to other parts.
#include "QAXCatalogDescriptionExt.h"

#include "QAXCatalogChapterExt.h"

#include "QAXCatalogLink.h"
#include "QAXCatalogServices.h"
#include "QAXCatalogVersion.h"
#include "QAXDocument.h"
#include "QAXEnvironment.h"
#include "QAXICatalogLink.h"
#include "QAXILinkableObject.h"
#include "QAXJomRunCmd.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXJomSettings.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevNames.h"
#include "QAXSpecAttrKind.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecFeatureReader.h"
#include "QAXSpecFeatureWriter.h"
#include "QAXSpecServices.h"

// Description methods come in up to three forms: one makes its own attribute access, one takes an
// access the caller holds, and one reads the feature through a QAXSpecFeatureReader. The forms
// that read the version share the cached _catalogVersion, so whichever runs first settles it for
// the others. SetName ties most of the code together: it finds the chapter, checks the name there,
// adds missing attributes, writes the name, then passes it to the chapter's name set, the "Name"
// keyword and the sub-chapter's alias. Raw pointers handed out carry one reference that the caller
// releases or adopts.
QAXKelvoryClass(QAXCatalogDescriptionExt, 2, QAXICatalogDescription, "QAXCatalogDescription");
QAXImplementBOA(QAXICatalogDescription, QAXCatalogDescriptionExt);

namespace {

// The chapter a feature lies in, one reference, or null.
QAXICatalogChapter* ChapterOfFather(QAXISpecObject* iFeature) {
  if (!iFeature)
    return nullptr;
  QAXISpecObject* father = iFeature->GetFather();
  if (!father)
    return nullptr;
  // Starts null, so a father that is no chapter gives null. The reference QueryInterface adds on
  // success is the one handed to the caller, which is why only the father is released here.
  void* chapter = nullptr;
  father->QueryInterface(IID_QAXICatalogChapter, &chapter);
  father->Release();
  return static_cast<QAXICatalogChapter*>(chapter);
}

// 1 when iName is the name of a description of iChapter's "Descriptions" other than iSelf.
// Default values, family default values and stored query results are not in that list.
bool IsNameTakenInChapter(QAXICatalogChapter& iChapter, QAXICatalogDescription& iSelf,
                          const QAXUnicodeString& iName) {
  QAXISpecAttrAccess_var access(&iChapter);
  if (!access)
    return false;
  QAXISpecAttrKey* key = access->GetAttrKey(strPevDescriptions.ToUTF8().c_str());
  if (!key)
    return false;
  bool taken = false;
  const int count = access->GetListSize(key);
  // List positions run from 1 to count inclusive; the loop stops at the first match.
  for (int i = 1; i <= count && !taken; ++i) {
    QAXISpecObject* feature = access->GetSpecObject(key, i);
    if (!feature)
      continue;
    // The handle holds its own reference, so the one from GetSpecObject can be given back at once,
    // before any of the exits below.
    QAXICatalogDescription_var other(static_cast<QAXBaseUnknown*>(feature));
    feature->Release();
    // Compared by implementation object, since two interface pointers to one description may
    // differ. Without this test, giving a description the name it already has would be refused as
    // a duplicate.
    if (!other || other->GetImpl() == iSelf.GetImpl())
      continue;
    QAXUnicodeString name;
    // A name that cannot be read counts as different, and only an exact match takes the name.
    taken = SUCCEEDED(other->GetName(name)) && name.Compare(iName) == QAXUnicodeString::Identical;
  }
  key->Release();
  return taken;
}

} // namespace

QAXCatalogDescriptionExt::QAXCatalogDescriptionExt() = default;

QAXCatalogDescriptionExt::~QAXCatalogDescriptionExt() = default;

QAXISpecAttrAccess_var QAXCatalogDescriptionExt::Access() {
  return QAXISpecAttrAccess_var(static_cast<QAXBaseUnknown*>(this));
}

QAXISpecObject_var QAXCatalogDescriptionExt::Feature() {
  return QAXISpecObject_var(static_cast<QAXBaseUnknown*>(this));
}

QAXISpecAttrKey_var QAXCatalogDescriptionExt::KeyOf(const QAXUnicodeString& iName) {
  return KeyOf(Access(), iName);
}

QAXISpecAttrKey_var QAXCatalogDescriptionExt::KeyOf(QAXISpecAttrAccess* iAccess,
                                                    const QAXUnicodeString& iName) {
  if (!iAccess)
    return QAXISpecAttrKey_var();
  // The temporary UTF-8 text lives until the end of the full expression, so the pointer from
  // c_str() stays valid for the whole call. QAXAdopt takes over the reference GetAttrKey returned,
  // so no caller releases it.
  return QAXAdopt(iAccess->GetAttrKey(iName.ToUTF8().c_str()));
}

QAXISpecAttrKey_var QAXCatalogDescriptionExt::KeyOf(QAXISpecAttrAccess& iAccess,
                                                    const std::string& iName) {
  return QAXAdopt(iAccess.GetAttrKey(iName.c_str()));
}

int QAXCatalogDescriptionExt::GetCatalogVersion() {
  // -1 means not yet read. Once a version is kept, a later change of "Version" goes unseen until
  // ResetCatalogVersion.
  if (_catalogVersion != -1)
    return _catalogVersion;
  int version = QAXCatalogVersion::Oldest;
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var key = KeyOf(access, strPevVersion);
  // A "Version" attribute that exists but holds no value counts as missing: the version stays
  // Oldest.
  if (!!access && !!key && access->IsValuated(key))
    version = access->GetInteger(key);
  _catalogVersion = version;
  return _catalogVersion;
}

int QAXCatalogDescriptionExt::GetCatalogVersion(QAXISpecAttrAccess& iAccess,
                                                QAXISpecAttrKey* iVersionKey) {
  if (_catalogVersion != -1)
    return _catalogVersion;
  // The key is looked at only on the first read; afterwards the kept version answers whatever key
  // is passed.
  _catalogVersion = iVersionKey && iAccess.IsValuated(iVersionKey) ? iAccess.GetInteger(iVersionKey)
                                                                   : QAXCatalogVersion::Oldest;
  return _catalogVersion;
}

int QAXCatalogDescriptionExt::GetCatalogVersion(const QAXSpecFeatureReader& iFeature,
                                                QAXISpecAttrKey* iVersionKey) {
  if (_catalogVersion != -1)
    return _catalogVersion;
  int version = 0;
  _catalogVersion =
      iFeature.ReadInteger(iVersionKey, version) ? version : QAXCatalogVersion::Oldest;
  return _catalogVersion;
}

// --- Identity -------------------------------------------------------------------------------

HRESULT QAXCatalogDescriptionExt::GetName(QAXUnicodeString& oName) {
  // A walk's descriptions read a "Name" that holds a text through one key: that text is the
  // alias. An empty or blank one, or none, takes the whole rule.
  if (_valueNames) {
    const QAXSpecFeatureReader feature(static_cast<QAXBaseUnknown*>(this));
    if (feature.IsFeature()) {
      // A reference into the names shared by the walk: the first description to get here resolves
      // the key, and the others reuse it without a lookup by name.
      QAXISpecAttrKey_var& key = _valueNames->nameKey;
      if (!key) {
        static const std::string nameAttr = strPevName.ToUTF8();
        key = QAXAdopt(feature.GetAttrKey(nameAttr.c_str()));
      }
      static const QAXUnicodeString blank(" ");
      // oName may already hold an empty or blank text when this test fails; the alias rule below
      // then works on the same string.
      if (!!key && feature.GetType(key) == QAXSpecKindString && feature.ReadString(key, oName) &&
          !oName.IsEmpty() && !(oName == blank))
        return S_OK;
    }
  }
  // The alias the description's QAXIAlias (QAXCatalogChapterAndDescAlias) answers, read without
  // making that extension.
  unsigned char fromFeatureName = 0;
  // The result is not looked at, and GetName answers S_OK on every path, so a caller cannot tell a
  // missing name from the HRESULT.
  QAXCatalogServices::GetChapterAndDescAlias(*static_cast<QAXBaseUnknown*>(this), oName,
                                             fromFeatureName);
  return S_OK;
}

HRESULT
QAXCatalogDescriptionExt::CheckDescriptionName(const QAXICatalogDescription_var& iDescription,
                                               QAXICatalogChapter* iChapter,
                                               const QAXUnicodeString& iName) {
  // Read once per process: setting or clearing the variable after the first call has no effect.
  static const bool deactivated = QAXGetEnv("CATALOG_NAMINGCHECK_DEACTIVATED") != nullptr;
  if (deactivated)
    return S_OK;
  QAXJomSettings* settings = QAXJomSettings::GetJomSettings();
  if (settings && settings->IsItemNamesCheckActivate() == 0)
    return S_OK;
  if (!iDescription || !iChapter)
    return S_OK;
  QAXICatalogChapter* chapter = iChapter;
  // The chapter's set of description names answers without a scan; other chapters are scanned.
  bool taken = false;
  unsigned char used = 0;
  // Null when the chapter interface is implemented by another class. That case, and a name set
  // that fails to answer, both fall back to the scan, so a failure is never taken for a free name.
  auto* extension = dynamic_cast<QAXCatalogChapterExt*>(chapter);
  if (extension &&
      SUCCEEDED(extension->IsDescriptionNameUsed(iName, iDescription->GetImpl(), used)))
    taken = used != 0;
  else
    taken = IsNameTakenInChapter(*chapter, *iDescription, iName);
  return taken ? E_FAIL : S_OK;
}

HRESULT QAXCatalogDescriptionExt::SetName(const QAXUnicodeString& iName) {
  QAXICatalogDescription_var self(static_cast<QAXICatalogDescription*>(this));
  // The chapter is asked once, for the check and for its name set.
  QAXICatalogChapter* holder = nullptr;
  // The result may be ignored: without a chapter holder stays null, and the check then accepts any
  // name.
  GetChapter(holder);
  QAXICatalogChapter_var chapter = QAXAdopt(holder);
  if (FAILED(CheckDescriptionName(self, chapter, iName)))
    return E_FAIL;
  // Runs after the check, so a refused name adds no attributes, and before the key lookup, because
  // an old description may only get its "Name" attribute here.
  UpdateAttributes();
  // Read and written on the feature itself: every row of a build names its description.
  const QAXSpecFeatureReader feature(static_cast<QAXBaseUnknown*>(this));
  static const std::string nameAttr = strPevName.ToUTF8();
  QAXISpecAttrKey_var key = QAXAdopt(feature.GetAttrKey(nameAttr.c_str()));
  if (!key || feature.GetType(key) != QAXSpecKindString)
    return E_FAIL;
  // The old name is read only when the chapter's name set looks at it: a description just added
  // is named there without it.
  QAXCatalogChapterExt* extension =
      !!chapter ? dynamic_cast<QAXCatalogChapterExt*>(static_cast<QAXICatalogChapter*>(chapter))
                : nullptr;
  QAXUnicodeString oldName;
  // Must come before the write below, after which GetName would already answer the new name.
  if (extension && extension->ReadsOldName(GetImpl()))
    GetName(oldName);
  // The name attribute is no value feature's name: the names read before stay true.
  const QAXSpecFeatureWriter writer(feature);
  // WriteValue keeps the value names read earlier if this write is the only model change. With
  // names noted at change count 40 and a count of 41 afterwards, the noted count moves to 41; at
  // 42 it stays 40 and the names are read again.
  WriteValue([&] { return writer.SetString(key, iName); });
  // Told only after the write, with both names, so that the chapter's set follows the feature.
  // oldName is empty when the set did not ask for it.
  if (extension)
    extension->NoteDescriptionRenamed(GetImpl(), oldName, iName);
  // A chapter without a "Name" keyword keeps no such value; that is no failure of the name.
  InternalSetString(strPevName, iName);
  QAXICatalogChapter* subChapter = nullptr;
  // A description that leads to a chapter passes its name on as that chapter's alias, so the two
  // agree. One that leads nowhere makes GetSubChapter fail, which is no error here.
  if (SUCCEEDED(GetSubChapter(feature, subChapter)) && subChapter) {
    QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(subChapter));
    if (!!alias)
      alias->SetAlias(iName);
    subChapter->Release();
  }
  return S_OK;
}

HRESULT QAXCatalogDescriptionExt::GetChapter(QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  // The description's father, else the father of its reference or of that one's reference.
  QAXISpecObject_var feature = Feature();
  QAXISpecObject* current = feature;
  // The loop releases current on each step, so it needs a reference of its own beside the one the
  // handle keeps.
  if (current)
    current->AddRef();
  // Three steps at most: the feature, its reference, and that one's reference. If the feature's
  // father is no chapter but its reference's father is, the second step finds it and next stays
  // null, which ends the loop.
  for (int step = 0; step < 3 && current && !oChapter; ++step) {
    oChapter = ChapterOfFather(current);
    QAXISpecObject* next = oChapter ? nullptr : QAXSpecDUAServices::GetReference(current);
    current->Release();
    current = next;
  }
  // Reached with a feature only when all three steps found no chapter and a further reference
  // exists; its reference is given back here.
  if (current)
    current->Release();
  return oChapter ? S_OK : E_FAIL;
}

QAXICatalogChapter* QAXCatalogDescriptionExt::GetChapter() {
  QAXICatalogChapter* chapter = nullptr;
  GetChapter(chapter);
  return chapter;
}

HRESULT QAXCatalogDescriptionExt::GetSubChapter(QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  QAXISpecAttrAccess_var access = Access();
  return !access ? E_FAIL : GetSubChapter(*access, oChapter);
}

HRESULT QAXCatalogDescriptionExt::GetSubChapter(QAXISpecAttrAccess& iAccess,
                                                QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  // The flag is tested before the link is followed, so a description that points at something
  // other than a chapter leaves without asking for its external object.
  if (!IsObjectASubchapter(iAccess))
    return E_FAIL;
  static const std::string name = strPevExternalObject.ToUTF8();
  QAXISpecAttrKey_var key = KeyOf(iAccess, name);
  if (!key)
    return E_FAIL;
  QAXBaseUnknown* object = iAccess.GetExternalObject(key);
  if (!object)
    return E_FAIL;
  void* chapter = nullptr;
  // The flag alone is not enough: the object must also answer the chapter interface, otherwise
  // oChapter stays null and the result is E_FAIL.
  object->QueryInterface(IID_QAXICatalogChapter, &chapter);
  object->Release();
  oChapter = static_cast<QAXICatalogChapter*>(chapter);
  return oChapter ? S_OK : E_FAIL;
}

QAXICatalogChapter* QAXCatalogDescriptionExt::GetSubChapter() {
  QAXICatalogChapter* chapter = nullptr;
  GetSubChapter(chapter);
  return chapter;
}

unsigned char QAXCatalogDescriptionExt::IsObjectASubchapter() {
  QAXISpecAttrAccess_var access = Access();
  return !access ? 0 : IsObjectASubchapter(*access);
}

unsigned char QAXCatalogDescriptionExt::IsObjectASubchapter(QAXISpecAttrAccess& iAccess) {
  static const std::string name = strPevItIsAChapter.ToUTF8();
  QAXISpecAttrKey_var key = KeyOf(iAccess, name);
  // An attribute without a value counts as no sub-chapter, the same as a missing one.
  if (!key || !iAccess.IsValuated(key))
    return 0;
  return iAccess.GetBoolean(key) ? 1 : 0;
}

HRESULT QAXCatalogDescriptionExt::GetSubChapter(const QAXSpecFeatureReader& iFeature,
                                                QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  if (!IsObjectASubchapter(iFeature))
    return E_FAIL;
  QAXISpecAttrAccess_var access = Access();
  return !access ? E_FAIL : GetSubChapter(*access, oChapter);
}

unsigned char QAXCatalogDescriptionExt::IsObjectASubchapter(const QAXSpecFeatureReader& iFeature) {
  static const std::string name = strPevItIsAChapter.ToUTF8();
  QAXISpecAttrKey_var key = QAXAdopt(iFeature.GetAttrKey(name.c_str()));
  // One read for IsValuated and GetBoolean, whose answer is the value's low byte.
  int value = 0;
  if (!key || !iFeature.ReadInteger(key, value))
    return 0;
  // The cast keeps the low byte only: 1 gives 1, while 256 has a low byte of 0 and gives 0.
  return static_cast<unsigned char>(value) ? 1 : 0;
}

// --- Object filter --------------------------------------------------------------------------

HRESULT QAXCatalogDescriptionExt::SetObjectFilter(const QAXUnicodeString& iQuery) {
  // An old description may lack the filter attribute; it is added first so that the key lookup
  // below can find it.
  UpdateAttributes();
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var key = KeyOf(access, strPevObjectFilter);
  if (!!access && !!key)
    access->SetString(key, iQuery);
  return S_OK;
}

QAXUnicodeString QAXCatalogDescriptionExt::GetObjectFilter() {
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var key = KeyOf(access, strPevObjectFilter);
  // A missing attribute and one never set both give an empty string, so callers cannot tell them
  // apart.
  if (!access || !key || !access->IsValuated(key))
    return QAXUnicodeString();
  return access->GetString(key);
}

// --- Old descriptions -----------------------------------------------------------------------

void QAXCatalogDescriptionExt::UpdateAttributes() {
  // Nothing is added to a feature with a version key: it is looked up first, on the feature.
  {
    static const std::string versionName = strPevVersion.ToUTF8();
    const QAXSpecFeatureReader own(static_cast<QAXBaseUnknown*>(this));
    QAXISpecAttrKey_var version;
    if (own.IsFeature())
      version = QAXAdopt(own.GetAttrKey(versionName.c_str()));
    if (!!version)
      return;
  }
  QAXISpecObject_var feature = Feature();
  if (!feature)
    return;
  // The far end of the reference chain, the start-up, decides whether attributes may be added; a
  // feature without one is left as it is.
  QAXISpecObject* startUp = QAXSpecDUAServices::GetRootReference(feature);
  if (!startUp)
    return;
  const bool inCatalog = SUCCEEDED(QAXSpecIsInCatalog(startUp));
  startUp->Release();
  // "Version" is looked up again through the attribute access, which also covers an object the
  // reader above did not take for a feature.
  if (inCatalog || !!KeyOf(strPevVersion))
    return;
  // Holds the name by reference, not by copy: the loop recognises "Version" by comparing
  // addresses, and a copied name would never match.
  struct Missing {
    const QAXUnicodeString& name;
    int kind;
    int elementKind;
  };
  // "Version" stands last because its presence makes later calls return at the top: the other
  // attributes are tried before that mark is set. Only the list entry needs an element kind; the
  // others pass 0.
  const Missing attributes[] = {{strPevObjectFilter, QAXSpecKindString, 0},
                                {strPevPreview, QAXSpecKindLink, 0},
                                {strPevImgData, QAXSpecKindList, QAXSpecKindOctet},
                                {strPevItIsAChapter, QAXSpecKindBoolean, 0},
                                {strPevComponentKind, QAXSpecKindInteger, 0},
                                {strPevExternalObject, QAXSpecKindLink, 0},
                                {strPevName, QAXSpecKindString, 0},
                                {strPevVersion, QAXSpecKindInteger, 0}};
  for (const Missing& attribute : attributes) {
    // Attributes already there keep their values, so a description that has some of them only
    // gains the rest.
    if (!!KeyOf(attribute.name))
      continue;
    QAXISpecAttrKey* added = feature->AddAttribute(attribute.name.ToUTF8().c_str(), attribute.kind,
                                                   0, attribute.elementKind);
    if (!added)
      continue;
    // Only "Version" gets a value; the other added attributes are left unset, which the readers
    // here treat as missing.
    if (&attribute.name == &strPevVersion) {
      QAXISpecAttrAccess_var access = Access();
      if (!!access)
        access->SetInteger(added, QAXCatalogVersion::Oldest);
    }
    added->Release();
  }
}

// --- Family members and instantiation -------------------------------------------------------

HRESULT QAXCatalogDescriptionExt::ResolvedDocumentFromDesignTable() {
  // Forwarded to the private interface of this same object; E_FAIL when it does not answer that
  // interface.
  QAXICatalogDescriptionPrivate_var privateSide(static_cast<QAXBaseUnknown*>(this));
  if (!privateSide)
    return E_FAIL;
  return privateSide->ResolvedDocumentFromDesignTable(1);
}

HRESULT QAXCatalogDescriptionExt::IsResolvedObjectComputed(int& oState) {
  QAXICatalogDescriptionPrivate_var privateSide(static_cast<QAXBaseUnknown*>(this));
  if (!privateSide)
    return E_FAIL;
  return privateSide->IsResolvedObjectComputed(oState);
}

HRESULT QAXCatalogDescriptionExt::RunInstantiationCmd(const QAXICatalogBrowser* iBrowser,
                                                      int iLinkMode, int iFlag) {
  // The link lives only for this call.
  QAXCatalogLink* link = new QAXCatalogLink;
  void* self = nullptr;
  HRESULT hr = QueryInterface(IID_QAXICatalogDescription, &self);
  // The link was made just above and must be released on this exit too.
  if (FAILED(hr)) {
    link->Release();
    return hr;
  }
  auto* description = static_cast<QAXICatalogDescription*>(self);
  link->SetPointedDescription(description);
  // The handle is taken before the reference from QueryInterface is given back.
  QAXILinkableObject_var linkable(static_cast<QAXBaseUnknown*>(description));
  description->Release();
  // Without a linkable side there is no document, the catalog handle below is then null, and the
  // link runs with no root catalog set.
  QAXDocument* document = !!linkable ? linkable->GetDocument() : nullptr;
  QAXILinkableObject_var catalog(static_cast<QAXBaseUnknown*>(document));
  if (!!catalog)
    link->SetRootPointedCatalog(catalog);
  QAXICatalogLink_var asLink(static_cast<QAXBaseUnknown*>(link));
  hr = QAXJomRunCmd::RunInstantiateLink(asLink, iBrowser, iLinkMode, iFlag);
  // The handle lets go of its reference first, then the one from new is released, so this function
  // keeps no hold on the link when it returns.
  asLink = NULL_var;
  link->Release();
  return hr;
}
