// The set of the names of the chapter's descriptions, for the uniqueness test of description
// names: one lookup in place of a walk over "Descriptions" for every name given.
#include "QAXCatalogChapterExt.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogServices.h"
#include "QAXISpecObject.h"
#include "QAXPevNames.h"
#include "QAXSpecFeatureReader.h"

using namespace QAXCatalogChapterExtInternal;

void QAXCatalogChapterExt::LoadDescriptionNames() {
  _waitingName = NULL_var;
  _descriptionNames.Clear();
  _namesValid = 0;
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  QAXISpecAttrKey_var key = KeyOf(access, strPevDescriptions);
  if (!key)
    return;
  const int count = access->GetListSize(key);
  _descriptionNames.Reserve(size_t(std::max(count, 0)));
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
  _descriptionNames.Clear();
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
    if (!feature || _descriptionNames.Has(feature->GetImpl())) {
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
  _descriptionNames.Add(iDescription, iName.Units());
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
  _descriptionNames.Remove(iDescription->GetImpl());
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
  int others = _descriptionNames.Count(iName.Units());
  if (others == 0)
    return S_OK;
  if (iExcept) {
    // The implementation object is the key; asking for it changes nothing.
    auto* except = const_cast<QAXBaseUnknown*>(iExcept)->GetImpl();
    if (_descriptionNames.IsUnder(except, iName.Units()))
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
  if (!_descriptionNames.IsUnder(description->GetImpl(), iOldName.Units())) {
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
