// The pointed object of a description: its link, its kind, its document identifier and name,
// and the release of a document that only catalogs use.
#include "QAXCatalogModelServices.h"
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "QAXCatalogDescriptionExt.h"
#include "QAXCatalogDocIdTexts.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXDocument.h"
#include "QAXDocumentLinkableName.h"
#include "QAXDocumentLocks.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocId.h"
#include "QAXILinkableObject.h"
#include "QAXIUnload.h"
#include "QAXInit.h"
#include "QAXLinkNameServices.h"
#include "QAXListPtrQAXDocument.h"
#include "QAXMsgCatalog.h"
#include "QAXPath.h"
#include "QAXPevNames.h"
#include "QAXSpecFeatureReader.h"
#include "QAXSpecFeatureWriter.h"

namespace {

// Whether the UTF-8 form of iText, read up to a first NUL, ends with the ASCII iEnd; told from
// the units, as each ASCII unit is one byte of that form and no other unit makes an ASCII byte.
bool EndsWith(std::u16string_view iText, const char* iEnd) {
  // The match is exact and case sensitive. For "a.model" (7 units) and ".model" (6) the comparison
  // starts at unit 1 and succeeds; "a.MODEL" fails at its first capital letter.
  const std::size_t size = std::strlen(iEnd);
  if (iText.size() < size)
    return false;
  for (std::size_t i = 0; i < size; ++i)
    if (iText[iText.size() - size + i] != char16_t(static_cast<unsigned char>(iEnd[i])))
      return false;
  return true;
}

bool NamesModelOrLibrary(const QAXUnicodeString& iName) {
  // The name as far as its first null character, found once for both endings.
  const std::u16string& units = iName.Units();
  // When the name holds no null character, find gives npos, the largest size value, so min falls
  // back to the full length. With "a.model", a null and "xyz", only the first 7 units are kept and
  // the ending is still found.
  const std::u16string_view name(units.data(), std::min(units.size(), units.find(u'\0')));
  return EndsWith(name, ".library") || EndsWith(name, ".model");
}

// The working directory of the live FixedWorkingDirectory scopes.
int fixedScopes = 0;
// Filled by the outermost scope. It stays empty when the directory could not be read, and
// LinkNameOfFile then asks the system on each call as if no scope were live.
std::string fixedDirectory;

// The error code overload reports a failed lookup without throwing; the caller sees it as an empty
// string, which LinkNameOfFile takes as a sign not to keep the name.
std::string WorkingDirectory() {
  std::error_code failed;
  std::string directory = std::filesystem::current_path(failed).string();
  if (failed)
    directory.clear();
  return directory;
}

// The link name of a document file. A build points every row at a document, most often the same
// one: the name made for a path is kept for the next call with the same path, in the same working
// directory when the path is relative (a name holds the absolute path).
_SEQUENCE_octet LinkNameOfFile(const QAXUnicodeString& iDocumentName) {
  // These three form a cache of one entry and must change together: the name is valid only for
  // this path in this directory. An empty lastPath means that nothing is kept yet.
  static QAXUnicodeString lastPath;
  static std::string lastDirectory;
  static _SEQUENCE_octet lastName;
  const std::u16string& units = iDocumentName.Units();
  // Only a leading slash or backslash counts as absolute here. A path such as "C:\parts\a.model"
  // is handled as relative, which costs a directory lookup but still gives a correct match, since
  // the key is then merely stricter.
  const bool absolute = !units.empty() && (units[0] == u'/' || units[0] == u'\\');
  std::string directory;
  if (!absolute)
    directory = fixedScopes > 0 && !fixedDirectory.empty() ? fixedDirectory : WorkingDirectory();
  // Without a working directory the name is made each time, as the path resolves then.
  const bool keep = absolute || !directory.empty();
  // For an absolute path the directory is empty on both sides of the comparison. "b.model" kept
  // under "/a" is found again in "/a" but made anew in "/c". An empty path is never answered from
  // the cache.
  if (keep && !lastPath.IsEmpty() && units == lastPath.Units() && directory == lastDirectory)
    return lastName;
  QAXUnicodeString name, extension;
  ExtractNameAndExtension(iDocumentName, name, extension);
  _SEQUENCE_octet made = GetDocumentLinkableName(name, extension);
  if (keep) {
    lastPath = iDocumentName;
    lastDirectory = directory;
    lastName = made;
  }
  return made;
}

// The kind a link name tells: 0 or 3 for a whole document, 1 for an object inside one.
HRESULT KindFromLinkName(const _SEQUENCE_octet& iName, COMPONENT_KINDOF& oKind) {
  // Of the four parts only the first is used: its length separates objects from whole documents,
  // and its single octet is then checked.
  _SEQUENCE_octet n1, n2, n3, n4;
  if (FAILED(QAXSplitName_B(iName, n1, n2, n3, n4)))
    return E_FAIL;
  // Any length other than one, zero included, is taken as an object inside a document.
  if (n1.length() != 1) {
    oKind = COMPONENT_FEATURE;
    return S_OK;
  }
  // A one-octet first part must be 'o'; another value fails and leaves oKind untouched, so callers
  // must test the result before using the kind.
  if (n1[0] != 'o')
    return E_FAIL;
  oKind = NamesModelOrLibrary(GetFileFromName_B(iName)) ? COMPONENT_MODEL_OR_LIBRARY
                                                        : COMPONENT_DOCUMENT;
  return S_OK;
}

// Asks for the interface only to learn whether it exists. A successful query adds a reference,
// which is given back at once so that the object's count ends as it began. A null object answers
// false.
bool Answers(QAXBaseUnknown* iObject, const IID& iIID) {
  void* found = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(iIID, &found)) || !found)
    return false;
  static_cast<QAXBaseUnknown*>(found)->Release();
  return true;
}

// The root chapter of a catalog document, one reference, or null.
QAXICatalogChapter* RootChapterOf(QAXBaseUnknown& iDocument) {
  // The way leads from the document to its initialisation interface, then to its root container,
  // whose factory hands out the chapter. A missing link on that way ends in null.
  QAXInit_var init(&iDocument);
  if (!init)
    return nullptr;
  QAXBaseUnknown* container = init->GetRootContainer("QAXIContainer");
  if (!container)
    return nullptr;
  // The factory is obtained before the container is released, as the container must still be alive
  // to be asked for it.
  QAXICatalogChapterFactory_var factory(container);
  container->Release();
  QAXICatalogChapter* chapter = nullptr;
  if (!!factory)
    factory->GetRootChapter(chapter);
  return chapter;
}

} // namespace

// Writes the link first, then the chapter flag, the kind and, for a chapter, the name. The link
// has to come first because the kind of anything but a document is read back from the link name
// just stored. Only a missing or unwritable link makes the call fail.
HRESULT QAXCatalogDescriptionExt::SetObject(QAXILinkableObject* iObject) {
  UpdateAttributes();
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var link = KeyOf(access, strPevExternalObject);
  if (!access || !link)
    return E_FAIL;
  // The kind attribute is optional: without it the link is still written, and KindOf later derives
  // the kind from the link name.
  QAXISpecAttrKey_var kindKey = KeyOf(access, strPevComponentKind);
  if (!iObject) {
    // A null object clears the description: the link loses its value and the kind becomes unset.
    // The chapter flag and the name are not touched on this path.
    if (access->IsValuated(link))
      access->Unset(link);
    if (!!kindKey)
      access->SetInteger(kindKey, COMPONENT_UNSET);
    return S_OK;
  }
  const bool isChapter = Answers(iObject, IID_QAXICatalogChapter);
  // A link that cannot be written would leave the kind of the old one.
  if (FAILED(access->SetExternalObject(link, iObject, isChapter ? 1 : 0)))
    return E_FAIL;
  QAXISpecAttrKey_var chapterFlag = KeyOf(access, strPevItIsAChapter);
  if (!!chapterFlag)
    access->SetBoolean(chapterFlag, isChapter ? 1 : 0);

  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  HRESULT derived = S_OK;
  QAXBaseUnknown* impl = iObject->GetImpl();
  // A document tells its kind by its class, with no need for a link name. Other objects go through
  // the name: a first part of one octet 'o' gives a document kind, a longer one COMPONENT_FEATURE.
  if (impl && impl->IsAKindOf("QAXDocument")) {
    kind = (impl->IsAKindOf("model") || impl->IsAKindOf("library")) ? COMPONENT_MODEL_OR_LIBRARY
                                                                    : COMPONENT_DOCUMENT;
  } else {
    _SEQUENCE_octet name;
    derived = access->GetLinkName(link, name);
    if (SUCCEEDED(derived)) {
      // A vault name is read in its generic form; the stored name stays as it is.
      NormalizePDMLinkName(name, 1);
      derived = KindFromLinkName(name, kind);
    }
  }
  if (FAILED(derived))
    return S_OK;
  if (!!kindKey) {
    // A link name cannot tell a description from other objects inside a document, since both give
    // COMPONENT_FEATURE; only the object itself can, so it is asked here.
    if (kind == COMPONENT_FEATURE && Answers(iObject, IID_QAXICatalogDescription))
      kind = COMPONENT_DESCRIPTION;
    access->SetInteger(kindKey, kind);
  }
  if (isChapter) {
    // An empty name would also be written back into the chapter as its alias.
    QAXICatalogChapter_var chapter(static_cast<QAXBaseUnknown*>(iObject));
    const QAXUnicodeString name = !!chapter ? chapter->GetName() : QAXUnicodeString();
    if (!name.IsEmpty())
      SetName(name);
  }
  return S_OK;
}

// Points the description at a file by name alone, without a document object. Attributes that the
// feature lacks are skipped one by one, and the call still returns S_OK, as it does when this
// object is not a feature at all.
HRESULT QAXCatalogDescriptionExt::SetObjectName(const QAXUnicodeString& iDocumentName,
                                                int iIsAChapter) {
  UpdateAttributes();
  // Read and written on the feature itself: every row of a build sets them.
  const QAXSpecFeatureReader feature(static_cast<QAXBaseUnknown*>(this));
  if (!feature.IsFeature())
    return S_OK;
  const QAXSpecFeatureWriter writer(feature);
  // Converted once and kept for the life of the program, as the same three names are needed for
  // each row.
  static const std::string linkName = strPevExternalObject.ToUTF8();
  static const std::string chapterName = strPevItIsAChapter.ToUTF8();
  static const std::string kindName = strPevComponentKind.ToUTF8();
  QAXISpecAttrKey_var link = QAXAdopt(feature.GetAttrKey(linkName.c_str()));
  if (!!link) {
    // An old link is removed before the new name is written. The attribute access is fetched only
    // in this case, so a fresh row does without it.
    if (feature.IsValuated(link)) {
      QAXISpecAttrAccess_var access = Access();
      if (!!access)
        access->Unset(link);
    }
    writer.SetLinkName(link, LinkNameOfFile(iDocumentName));
  }
  QAXISpecAttrKey_var chapterFlag = QAXAdopt(feature.GetAttrKey(chapterName.c_str()));
  if (!!chapterFlag)
    writer.SetBoolean(chapterFlag, iIsAChapter ? 1 : 0);
  QAXISpecAttrKey_var kindKey = QAXAdopt(feature.GetAttrKey(kindName.c_str()));
  // The kind comes from the ending of the given path, not from the link: "a.library" gives
  // COMPONENT_MODEL_OR_LIBRARY, "a.txt" gives COMPONENT_DOCUMENT. This is the same test that
  // KindFromLinkName applies to a stored name.
  if (!!kindKey)
    writer.SetInteger(kindKey, NamesModelOrLibrary(iDocumentName) ? COMPONENT_MODEL_OR_LIBRARY
                                                                  : COMPONENT_DOCUMENT);
  return S_OK;
}

// Scopes may nest: only the step from 0 to 1 reads the directory, and inner scopes share it. A
// change of the working directory while a scope is live is therefore not seen by LinkNameOfFile,
// so relative paths keep resolving against the first one for the cache key.
QAXCatalogDescriptionExt::FixedWorkingDirectory::FixedWorkingDirectory() {
  if (fixedScopes++ == 0)
    fixedDirectory = WorkingDirectory();
}

QAXCatalogDescriptionExt::FixedWorkingDirectory::~FixedWorkingDirectory() {
  // The directory is forgotten only when the last scope ends; with two live scopes, ending one
  // leaves the count at 1 and the directory in use.
  if (--fixedScopes == 0)
    fixedDirectory.clear();
}

HRESULT QAXCatalogDescriptionExt::SetDocumentName(const QAXUnicodeString& iDocumentName) {
  return SetObjectName(iDocumentName, 0);
}

// Takes one of two ways. An identifier from the file environment is used as a path and linked by
// name, without looking up the document; with any other environment the document must be found and
// is linked as an object through SetObject. A null identifier changes nothing.
HRESULT QAXCatalogDescriptionExt::SetObjectDocId(QAXIDocId* iDocId) {
  if (!iDocId)
    return S_OK;
  // Each step that yields nothing is reported: the link is then left as it was.
  QAXIDocEnvironment* environment = iDocId->GetDocEnvironment();
  if (!environment)
    return E_FAIL;
  QAXBaseUnknown* impl = environment->GetImpl();
  const bool isFile = impl && impl->IsAKindOf("File");
  QAXDocument* document = nullptr;
  HRESULT hr = isFile ? S_OK : environment->FindDocument(iDocId, document);
  // The environment is needed no further once the search is done, and releasing it here covers all
  // the returns below.
  environment->Release();
  if (isFile)
    return SetObjectName(iDocId->GetIdentifier(), 0);
  if (FAILED(hr) || !document)
    return E_FAIL;
  QAXILinkableObject_var object(static_cast<QAXBaseUnknown*>(document));
  if (!object)
    return E_FAIL;
  return SetObject(object);
}

HRESULT QAXCatalogDescriptionExt::KindOf(COMPONENT_KINDOF& oKind) {
  QAXISpecAttrAccess_var access = Access();
  return !access ? E_FAIL : KindOf(*access, oKind);
}

// A stored kind takes precedence, and the link name is read only when the feature has no kind
// attribute. With neither attribute the answer is COMPONENT_UNSET and success. The overload for
// QAXSpecFeatureReader follows the same order, so a change here belongs there too.
HRESULT QAXCatalogDescriptionExt::KindOf(QAXISpecAttrAccess& iAccess, COMPONENT_KINDOF& oKind) {
  static const std::string kindName = strPevComponentKind.ToUTF8();
  static const std::string linkName = strPevExternalObject.ToUTF8();
  QAXISpecAttrKey_var kindKey = KeyOf(iAccess, kindName);
  if (!!kindKey) {
    // An attribute that exists without a value is a failure, not a reason to fall back on the link
    // name.
    if (!iAccess.IsValuated(kindKey))
      return E_FAIL;
    oKind = static_cast<COMPONENT_KINDOF>(iAccess.GetInteger(kindKey));
    return S_OK;
  }
  QAXISpecAttrKey_var link = KeyOf(iAccess, linkName);
  if (!link) {
    oKind = COMPONENT_UNSET;
    return S_OK;
  }
  _SEQUENCE_octet name;
  iAccess.GetLinkName(link, name);
  return KindFromLinkName(name, oKind);
}

HRESULT QAXCatalogDescriptionExt::GetDescriptionType(QAXCatalogDescriptionType& oType) {
  QAXISpecAttrAccess_var access = Access();
  if (!access) {
    oType = TypeUnset;
    return E_FAIL;
  }
  return GetDescriptionType(*access, oType);
}

namespace {
// A kind outside the known ones leaves the type as it was.
void TypeOfKind(COMPONENT_KINDOF iKind, QAXICatalogDescription::QAXCatalogDescriptionType& oType) {
  // Both document kinds map to one type, so the difference between a model or library and another
  // document is visible only through KindOf.
  switch (iKind) {
  case COMPONENT_DOCUMENT:
  case COMPONENT_MODEL_OR_LIBRARY:
    oType = QAXICatalogDescription::TypeDocument;
    break;
  case COMPONENT_FEATURE:
    oType = QAXICatalogDescription::TypeFeature;
    break;
  case COMPONENT_UNSET:
    oType = QAXICatalogDescription::TypeUnset;
    break;
  case COMPONENT_DESCRIPTION:
    oType = QAXICatalogDescription::TypeDescription;
    break;
  default:
    break;
  }
}
} // namespace

// On failure the type is set to TypeUnset and the error is passed on. A stored number that
// TypeOfKind does not know leaves oType unchanged with a success result, so callers should give
// oType a value beforehand.
HRESULT QAXCatalogDescriptionExt::GetDescriptionType(QAXISpecAttrAccess& iAccess,
                                                     QAXCatalogDescriptionType& oType) {
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  const HRESULT hr = KindOf(iAccess, kind);
  if (FAILED(hr)) {
    oType = TypeUnset;
    return hr;
  }
  TypeOfKind(kind, oType);
  return hr;
}

bool QAXCatalogDescriptionExt::GetObjectLinkName(_SEQUENCE_octet& oName) {
  oName = _SEQUENCE_octet();
  QAXISpecAttrAccess_var access = Access();
  return !!access && GetObjectLinkName(*access, oName);
}

// True tells that the link attribute exists, not that a name was read from it. The output is
// emptied first, so no name from an earlier call survives.
bool QAXCatalogDescriptionExt::GetObjectLinkName(QAXISpecAttrAccess& iAccess,
                                                 _SEQUENCE_octet& oName) {
  oName = _SEQUENCE_octet();
  static const std::string name = strPevExternalObject.ToUTF8();
  QAXISpecAttrKey_var link = KeyOf(iAccess, name);
  if (!link)
    return false;
  iAccess.GetLinkName(link, oName);
  // The flag is 0 here but 1 in SetObject, where the name only serves to tell the kind; the two
  // calls are not interchangeable.
  NormalizePDMLinkName(oName, 0);
  return true;
}

HRESULT QAXCatalogDescriptionExt::KindOf(const QAXSpecFeatureReader& iFeature,
                                         COMPONENT_KINDOF& oKind) {
  static const std::string kindName = strPevComponentKind.ToUTF8();
  static const std::string linkName = strPevExternalObject.ToUTF8();
  QAXISpecAttrKey_var kindKey = QAXAdopt(iFeature.GetAttrKey(kindName.c_str()));
  if (!!kindKey) {
    // ReadInteger reports a missing value through its result, which replaces the separate
    // IsValuated test of the other overload.
    int kind = 0;
    if (!iFeature.ReadInteger(kindKey, kind))
      return E_FAIL;
    oKind = static_cast<COMPONENT_KINDOF>(kind);
    return S_OK;
  }
  QAXISpecAttrKey_var link = QAXAdopt(iFeature.GetAttrKey(linkName.c_str()));
  if (!link) {
    oKind = COMPONENT_UNSET;
    return S_OK;
  }
  _SEQUENCE_octet name;
  iFeature.GetLinkName(link, name);
  return KindFromLinkName(name, oKind);
}

HRESULT QAXCatalogDescriptionExt::GetDescriptionType(const QAXSpecFeatureReader& iFeature,
                                                     QAXCatalogDescriptionType& oType) {
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  const HRESULT hr = KindOf(iFeature, kind);
  if (FAILED(hr)) {
    oType = TypeUnset;
    return hr;
  }
  TypeOfKind(kind, oType);
  return hr;
}

// Counterpart of the overload on the attribute access, for callers that already hold a reader;
// both normalise with the same flag so that their names can be compared.
bool QAXCatalogDescriptionExt::GetObjectLinkName(const QAXSpecFeatureReader& iFeature,
                                                 _SEQUENCE_octet& oName) {
  oName = _SEQUENCE_octet();
  static const std::string name = strPevExternalObject.ToUTF8();
  QAXISpecAttrKey_var link = QAXAdopt(iFeature.GetAttrKey(name.c_str()));
  if (!link)
    return false;
  iFeature.GetLinkName(link, oName);
  NormalizePDMLinkName(oName, 0);
  return true;
}

// A description without a link attribute gives S_OK and a null identifier, so callers must test
// both. A returned identifier carries a reference that the caller releases.
HRESULT QAXCatalogDescriptionExt::GetObjectDocId(QAXIDocId*& oDocId) {
  oDocId = nullptr;
  _SEQUENCE_octet name;
  if (!GetObjectLinkName(name))
    return S_OK;
  return QAXCreateDocIdFromNameB(name, oDocId);
}

HRESULT QAXCatalogDescriptionExt::GetObjectName(QAXUnicodeString& oName) {
  oName = QAXUnicodeString();
  QAXIDocId* docId = nullptr;
  const HRESULT hr = GetObjectDocId(docId);
  // The release depends on the pointer and not on the result, so an identifier delivered along
  // with a failure is still given back.
  if (docId) {
    if (SUCCEEDED(hr))
      oName = docId->GetIdentifier();
    docId->Release();
  }
  return hr;
}

// Turns the outcome of a document identifier lookup into text for display. A failure or a null
// identifier yields the "DocumentNotFound" message while iResult is returned unchanged, so S_OK
// with a null identifier still gives that message. The identifier stays the caller's to release.
HRESULT QAXCatalogDisplayNameOfDocId(HRESULT iResult, QAXIDocId* iDocId, QAXUnicodeString& oName) {
  if (FAILED(iResult) || !iDocId) {
    oName = QAXMsgCatalog::BuildMessage("CatalogErrors", "DocumentNotFound", nullptr, 0, "");
    return iResult;
  }
  QAXIDocEnvironment* environment = iDocId->GetDocEnvironment();
  if (!environment)
    return E_FAIL;
  HRESULT hr = S_OK;
  // File identifiers are paths and are made printable directly; another environment supplies its
  // own display name.
  if (environment->GetName() == QAXString("File"))
    hr = QAXGetPrintablePath(iDocId->GetIdentifier(), oName);
  else
    hr = environment->GetDisplayName(iDocId, oName);
  environment->Release();
  return hr;
}

HRESULT QAXCatalogDescriptionExt::GetObjectDisplayName(QAXUnicodeString& oName) {
  QAXIDocId* docId = nullptr;
  const HRESULT hr = GetObjectDocId(docId);
  const HRESULT shown = QAXCatalogDisplayNameOfDocId(hr, docId, oName);
  if (docId)
    docId->Release();
  return shown;
}

// Answers S_FALSE when the document was searched for and not found. As SUCCEEDED also accepts
// S_FALSE, callers have to compare with S_OK.
HRESULT QAXCatalogDescriptionExt::IsPointedDocumentAvailable() {
  QAXIDocId* docId = nullptr;
  const HRESULT hr = GetObjectDocId(docId);
  if (FAILED(hr) || !docId) {
    if (docId)
      docId->Release();
    return hr;
  }
  QAXIDocEnvironment* environment = docId->GetDocEnvironment();
  if (!environment) {
    docId->Release();
    return E_FAIL;
  }
  QAXDocument* document = nullptr;
  const HRESULT found = environment->FindDocument(docId, document);
  environment->Release();
  docId->Release();
  return (SUCCEEDED(found) && document) ? S_OK : S_FALSE;
}

// Hands out the pointed object itself, or for a sub-chapter description the result of a query on
// the chapter. The caller receives a reference in both cases; on failure oObject is null.
HRESULT QAXCatalogDescriptionExt::GetObject(QAXBaseUnknown*& oObject) {
  oObject = nullptr;
  QAXISpecAttrAccess_var access = Access();
  QAXISpecAttrKey_var link = KeyOf(access, strPevExternalObject);
  if (!access || !link)
    return E_FAIL;
  oObject = access->GetExternalObject(link);
  if (!IsObjectASubchapter())
    return oObject ? S_OK : E_FAIL;
  if (!oObject)
    return E_FAIL;
  // A sub-chapter description hands out what its filter selects in the chapter, never the
  // chapter itself.
  QAXICatalogChapter* chapter = nullptr;
  void* found = nullptr;
  // The link may lead to a chapter or to a whole catalog document; in the second case the root
  // chapter of that catalog is queried instead.
  if (SUCCEEDED(oObject->QueryInterface(IID_QAXICatalogChapter, &found)) && found) {
    chapter = static_cast<QAXICatalogChapter*>(found);
  } else {
    QAXBaseUnknown* impl = oObject->GetImpl();
    if (impl && impl->IsAKindOf("catalog") && Answers(oObject, IID_QAXInit))
      chapter = RootChapterOf(*oObject);
  }
  // The chapter holds its own reference by now, so the pointed object can go. Clearing the output
  // keeps the failures below from returning a released pointer.
  oObject->Release();
  oObject = nullptr;
  if (!chapter)
    return E_FAIL;
  // The query interface is taken from the chapter before the chapter's own reference is dropped.
  QAXICatalogQuery_var query(static_cast<QAXBaseUnknown*>(chapter));
  chapter->Release();
  if (!query)
    return E_FAIL;
  QAXICatalogQueryResult* result = query->RunQuery(GetObjectFilter(), 0);
  if (!result)
    return E_FAIL;
  oObject = result;
  return S_OK;
}

// Removes the pointed document from the session only if it has no unsaved changes and no document
// other than catalogs points to it. All checks come before the unload, so a refusal leaves the
// document as it was. No attribute of the description is written here.
HRESULT QAXCatalogDescriptionExt::ResetLinkToPointedDocument() {
  QAXICatalogDescriptionPrivate_var privateSide(static_cast<QAXBaseUnknown*>(this));
  if (!privateSide)
    return E_FAIL;
  QAXBaseUnknown* pointed = nullptr;
  if (FAILED(privateSide->GetPointedObject(pointed)) || !pointed)
    return E_FAIL;
  QAXILinkableObject_var linkable(pointed);
  pointed->Release();
  QAXDocument* document = !!linkable ? linkable->GetDocument() : nullptr;
  if (!document)
    return E_FAIL;
  // A modified document is refused, as is one whose state cannot be read, since its changes would
  // go with it.
  int dirty = 0;
  if (FAILED(QAXGetDocumentDirtyStatus(document, dirty)) || dirty)
    return E_FAIL;
  QAXListPtrQAXDocument pointing;
  document->IsPointedBy(1, pointing);
  // The list counts from 1. One pointing document that is not a catalog is enough to refuse: two
  // catalogs pass, a catalog and a drawing do not. Null entries are ignored.
  for (int i = 1; i <= pointing.Size(); ++i) {
    QAXDocument* other = pointing[i];
    if (other && !other->IsAKindOf("catalog"))
      return E_FAIL;
  }
  QAXIUnload_var unload(static_cast<QAXBaseUnknown*>(document));
  // Unloading is optional for a document, but where offered it must come before Remove, while the
  // document still exists.
  if (!!unload) {
    unload->PrepareUnload();
    unload->Unload();
  }
  return QAXDocumentServices::Remove(document, 1);
}
