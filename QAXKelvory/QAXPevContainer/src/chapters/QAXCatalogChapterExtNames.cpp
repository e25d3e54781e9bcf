// The set of the names of the chapter's descriptions, for the uniqueness test of description
// names: one lookup in place of a walk over "Descriptions" for every name given.
#include "QAXCatalogChapterExt.h"

#include <string>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogServices.h"
#include "QAXISpecObject.h"
#include "QAXPevNames.h"
#include "QAXSpecFeatureReader.h"

using namespace QAXCatalogChapterExtInternal;

void QAXCatalogChapterExt::LoadDescriptionNames() {
  _waitingName = NULL_var;
  _nameOf.clear();
  _named.clear();
  _namesValid = 0;
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevDescriptions);
  if (!key)
    return;
  const int count = access->GetListSize(key);
  _nameOf.reserve(count);
  _named.reserve(count);
  for (int i = 1; i <= count; ++i) {
    QAXISpecObject_var feature = QAXAdopt(access->GetSpecObject(key, i));
    if (!!feature)
      RecordDescriptionName(feature);
  }
  _namesListSize = count;
  _namesValid = 1;
}

void QAXCatalogChapterExt::DropDescriptionNames() {
  _waitingName = NULL_var;
  std::unordered_map<const QAXBaseUnknown*, const QAXUnicodeString*>().swap(_nameOf);
  std::unordered_map<QAXUnicodeString, int>().swap(_named);
  _namesValid = 0;
  _namesListSize = 0;
}

// Descriptions appended since the set was made (a family's members are) join it; any other change
// of the list, seen as a description already known among the new last ones, reads it all again.
void QAXCatalogChapterExt::RecordAppendedNames(QAXISpecAttrAccess* iAccess, QAXISpecAttrKey* iKey,
                                               int iSize) {
  RecordWaitingName();
  for (int i = _namesListSize + 1; i <= iSize; ++i) {
    QAXISpecObject_var feature = QAXAdopt(iAccess->GetSpecObject(iKey, i));
    if (!feature || _nameOf.count(feature->GetImpl())) {
      _namesValid = 0;
      return;
    }
    RecordDescriptionName(feature);
  }
  _namesListSize = iSize;
}

void QAXCatalogChapterExt::RecordDescriptionName(QAXBaseUnknown* iDescription) {
  QAXUnicodeString name;
  unsigned char fromFeatureName = 0;
  if (!iDescription ||
      FAILED(QAXCatalogServices::GetChapterAndDescAlias(*iDescription, name, fromFeatureName)))
    return;
  ForgetDescriptionName(iDescription);
  NameInSet(iDescription->GetImpl(), name);
}

void QAXCatalogChapterExt::NameInSet(const QAXBaseUnknown* iDescription,
                                     const QAXUnicodeString& iName) {
  auto& entry = *_named.try_emplace(iName, 0).first;
  _nameOf.emplace(iDescription, &entry.first);
  ++entry.second;
}

void QAXCatalogChapterExt::RecordWaitingName() {
  if (!_waitingName)
    return;
  QAXBaseUnknown_var waiting = _waitingName;
  _waitingName = NULL_var;
  RecordDescriptionName(waiting);
}

void QAXCatalogChapterExt::ForgetDescriptionName(QAXBaseUnknown* iDescription) {
  if (!iDescription)
    return;
  if (!!_waitingName && _waitingName->GetImpl() == iDescription->GetImpl()) {
    _waitingName = NULL_var;
    return;
  }
  auto it = _nameOf.find(iDescription->GetImpl());
  if (it == _nameOf.end())
    return;
  auto count = _named.find(*it->second);
  _nameOf.erase(it);
  if (count != _named.end() && --count->second <= 0)
    _named.erase(count);
}

HRESULT QAXCatalogChapterExt::IsDescriptionNameUsed(const QAXUnicodeString& iName,
                                                    const QAXBaseUnknown* iExcept,
                                                    unsigned char& oUsed) {
  oUsed = 0;
  if (_namesValid) {
    // The list's size read on the feature itself: every name a build gives asks it.
    const QAXSpecFeatureReader reader(static_cast<QAXBaseUnknown*>(this));
    static const std::string listName = strPevDescriptions.ToUTF8();
    QAXISpecAttrKey_var key = QAXAdopt(reader.GetAttrKey(listName.c_str()));
    const int size = !!key ? reader.GetListSize(key) : -1;
    if (size > _namesListSize) {
      QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
      RecordAppendedNames(access, key, size);
    } else if (size != _namesListSize) {
      _namesValid = 0;
    }
  }
  if (!_namesValid)
    LoadDescriptionNames();
  if (!_namesValid)
    return E_FAIL;
  // The description asked for is left out of the count: its own name does not matter.
  if (!!_waitingName &&
      (!iExcept || _waitingName->GetImpl() != const_cast<QAXBaseUnknown*>(iExcept)->GetImpl()))
    RecordWaitingName();
  auto count = _named.find(iName);
  if (count == _named.end())
    return S_OK;
  int others = count->second;
  if (iExcept) {
    // The implementation object is the key; asking for it changes nothing.
    auto* except = const_cast<QAXBaseUnknown*>(iExcept)->GetImpl();
    auto own = _nameOf.find(except);
    if (own != _nameOf.end() && *own->second == iName)
      --others;
  }
  oUsed = others > 0 ? 1 : 0;
  return S_OK;
}

void QAXCatalogChapterExt::NoteDescriptionRenamed(const QAXBaseUnknown* iDescription,
                                                  const QAXUnicodeString& iOldName,
                                                  const QAXUnicodeString& iNewName) {
  if (!_namesValid || !iDescription)
    return;
  auto* description = const_cast<QAXBaseUnknown*>(iDescription);
  if (!!_waitingName && _waitingName->GetImpl() == description->GetImpl()) {
    // Named now: the name it bore before is no longer asked.
    _waitingName = NULL_var;
    NameInSet(description->GetImpl(), iNewName);
    return;
  }
  auto own = _nameOf.find(description->GetImpl());
  if (own == _nameOf.end() || !(*own->second == iOldName)) {
    // Out of step with the model: read again on next use.
    _namesValid = 0;
    return;
  }
  ForgetDescriptionName(description);
  NameInSet(description->GetImpl(), iNewName);
}

bool QAXCatalogChapterExt::ReadsOldName(const QAXBaseUnknown* iDescription) {
  if (!_namesValid || !iDescription)
    return false;
  auto* description = const_cast<QAXBaseUnknown*>(iDescription);
  return !_waitingName || _waitingName->GetImpl() != description->GetImpl();
}
