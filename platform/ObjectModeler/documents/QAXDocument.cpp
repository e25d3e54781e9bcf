/*
 * Keeps the lifecycle state of one document and hands out its parts while it is alive. The
 * constructor makes the compound container and a fresh identifier, and the name methods choose
 * among the explicit, storage and new names. MarkDead sets a one-way flag, after which requests
 * for the container, identifier and environment are refused. The C++ object itself lives on until
 * its last reference goes, and only then does the destructor free the content and the container.
 */
#include "QAXDocument.h"

#include <cstdlib>
#include <cstring>
#include <random>

#include "QAXCompoundContainer.h"
#include "QAXDocContentDriver.h"
#include "QAXDocEnvManager.h"
#include "QAXDocEvents.h"
#include "QAXDocId.h"
#include "QAXDocumentTypes.h"
#include "QAXIDocEnvironment.h"
#include "QAXPath.h"
#include "QAXTie.h"

QAXImplementClassWithoutCreation(QAXDocument, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 "QAXDocument", "ObjectModeler");

const char* const QAXDocEvents::DELETION = "QAXDocEvents::DELETION";
const char* const QAXDocEvents::CHANGE = "QAXDocEvents::CHANGE";

// A null type becomes an empty one. The container receives this pointer in mid-construction: by
// member order the type and the names are built by then, but the content, identifier and
// properties are not, so its constructor must not read those.
QAXDocument::QAXDocument(const char* iType)
    : _type(iType ? iType : ""), _compound(new QAXCompoundContainer(this)), _uuid(NewUuid()) {}

// The content is destroyed while the compound container still exists. Clear comes before Release
// because a reference held elsewhere can keep the container alive after the document is gone.
QAXDocument::~QAXDocument() {
  _content.reset();
  if (_compound) {
    _compound->Clear();
    _compound->Release();
  }
}

QAXIContainer* QAXDocument::GetCompoundContainer() {
  if (_dead || !_compound)
    return nullptr;
  _compound->AddRef();
  return _compound;
}

HRESULT QAXDocument::GetDocId(QAXIDocId*& oDocId) {
  // Cleared before the dead check, so a failing call never leaves the caller an old pointer.
  oDocId = nullptr;
  if (_dead)
    return E_FAIL;
  QAXUnicodeString path;
  if (!_storageName.IsEmpty())
    path = QAXUnicodeString(qax::docs::AbsolutePath(_storageName).c_str());
  oDocId = new QAXDocId("File", _type.Str(), path);
  return S_OK;
}

QAXIDocEnvironment* QAXDocument::GetDocEnvironment() {
  if (_dead)
    return nullptr;
  // The same "File" that GetDocId writes into the identifier; the two must stay equal for the
  // environment to match it.
  return QAXDocEnvManager::GetEnvironment("File");
}

void QAXDocument::SetStorageName(const QAXUnicodeString& iName) {
  _storageName = iName;
}

// Prefers the storage name even when a display name was set: with a file b.x and the display name
// Draft, this answers b.x while displayName answers Draft. If the path cannot be split, the whole
// storage name is used.
char* QAXDocument::GetDocumentName() const {
  QAXUnicodeString name = _storageName;
  if (!name.IsEmpty()) {
    QAXUnicodeString dir, file;
    if (SUCCEEDED(QAXSplitPath(_storageName, dir, file)))
      name = file;
  } else {
    name = displayName();
  }
  return strdup(name.ToUTF8().c_str());
}

// The first name that is not empty wins: explicit, then the file part of the storage name, then
// the new-document name.
QAXUnicodeString QAXDocument::displayName() const {
  if (!_displayName.IsEmpty())
    return _displayName;
  if (!_storageName.IsEmpty()) {
    QAXUnicodeString dir, file;
    if (SUCCEEDED(QAXSplitPath(_storageName, dir, file)))
      return file;
    return _storageName;
  }
  return _newName;
}

HRESULT QAXDocument::GetNamingConvention(int& oConvention) const {
  oConvention = _namingConvention;
  return S_OK;
}

void QAXDocument::SetDocumentToSave(QAXDocument* iDocument) {
  if (iDocument && !_toSave.Locate(iDocument))
    _toSave.Append(iDocument);
}

void QAXDocument::AddDocForUndo(QAXDocument* iDocument) {
  if (iDocument && !_forUndo.Locate(iDocument))
    _forUndo.Append(iDocument);
}

// An unlock without a matching lock answers false and leaves the count at zero, so it can never go
// negative.
bool QAXDocument::RemoveLock() {
  if (_locks <= 0)
    return false;
  --_locks;
  return true;
}

// A known key keeps its position and takes the new value, whose type may differ from the old one;
// a new key goes to the end. The dirty flag is not touched.
void QAXDocument::SetProperty(const std::string& iKey, PropertyValue iValue) {
  for (Property& p : _properties)
    if (p.key == iKey) {
      p.value = std::move(iValue);
      return;
    }
  _properties.push_back({iKey, std::move(iValue)});
}

// The pointer leads into the property vector, so it is good only until a property is added or the
// list is replaced.
const QAXDocument::PropertyValue* QAXDocument::FindProperty(const std::string& iKey) const {
  for (const Property& p : _properties)
    if (p.key == iKey)
      return &p.value;
  return nullptr;
}

std::string QAXDocument::NewUuid() {
  static std::mt19937_64 engine{std::random_device{}()};
  unsigned char b[16];
  // Two 64-bit draws fill the 16 bytes, eight at a time.
  for (int i = 0; i < 16; i += 8) {
    uint64_t r = engine();
    std::memcpy(b + i, &r, 8);
  }
  // The high half of byte 6 is forced to 4, the version of a random UUID: 0xAB becomes 0x4B.
  b[6] = (unsigned char)((b[6] & 0x0F) | 0x40);
  // The top two bits of byte 8 are forced to binary 10, the standard variant: 0xFF becomes 0xBF.
  b[8] = (unsigned char)((b[8] & 0x3F) | 0x80);
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 16; ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give the usual 8-4-4-4-12 grouping, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10)
      s += '-';
    s += hex[b[i] >> 4];
    s += hex[b[i] & 15];
  }
  return s;
}

void QAXDocument::MarkDead() {
  if (_dead)
    return;
  // Set before anything else is torn down, so a nested call returns at once and code run from the
  // steps below already sees a dead document.
  _dead = true;
  RemoveAllCallbacks(nullptr, nullptr);
  if (_compound)
    _compound->MarkDead();
  QAXSetComponentDead(this);
}

// Goes from the most specific name to the most general: a catalog answers "catalog",
// "CatalogDocument", "QAXDocument", while other types skip the middle one.
void QAXDocument::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back(_type.CastToCharPtr());
  if (_type == "catalog")
    oChain.push_back("CatalogDocument");
  oChain.push_back("QAXDocument");
}
