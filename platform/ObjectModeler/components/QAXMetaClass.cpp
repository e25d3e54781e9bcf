/*
 * Makes metaclasses and finds them again, so that a class, interface or adapter keeps its
 * metaclass when its library is loaded anew. Constructors and destructor enter and remove the
 * object in the registry. The retrieval functions answer the caller's static when it is filled,
 * then search the registry, and last make a metaclass that the registry keeps. The interface
 * queries start from a name, find its record and use the identifier in it.
 */
#include "QAXMetaClass.h"

#include <algorithm>
#include <cstring>

#include "QAXListValQAXUnicodeString.h"
#include "QAXOmRegistry.h"

// {5F1C0A2E-7B44-4E1D-9C3A-1E8B6D2F4A01}
const CLSID CLSID_QAXMetaClass = {
    0x5F1C0A2E, 0x7B44, 0x4E1D, {0x9C, 0x3A, 0x1E, 0x8B, 0x6D, 0x2F, 0x4A, 0x01}};

using qax::om::Registry;

// Null texts are stored as empty ones; an empty late type reads back as null from GetLateType. The
// identifier stays all zeros for a class.
QAXMetaClass::QAXMetaClass(const char* iName, int iKind, const QAXMetaClass* iBase,
                           const char* iLateType, const char* iFW, std::size_t iSize)
    : _name(iName ? iName : ""), _kind(iKind), _base(iBase), _lateType(iLateType ? iLateType : ""),
      _fw(iFW ? iFW : ""), _size(iSize) {
  Registry::Get().RegisterMeta(this);
}

// For an adapter, iBase is the interface's metaclass, so IsAKindOf answers 1 for the interface as
// well. No late type is set here.
QAXMetaClass::QAXMetaClass(const IID& iIID, const char* iName, const QAXMetaClass* iBase,
                           const QAXMetaClass* iClass, int iKind)
    : _name(iName ? iName : ""), _kind(iKind), _base(iBase), _class(iClass), _iid(iIID) {
  Registry::Get().RegisterMeta(this);
}

QAXMetaClass::~QAXMetaClass() {
  Registry::Get().UnregisterMeta(this);
}

void QAXMetaClass::SetExtensionOf(const QAXMetaClass* iLateTypeMeta) {
  if (!iLateTypeMeta)
    return;
  // The name is kept, not the pointer, so the list doesn't depend on the other metaclass's life.
  // The search below drops repeats.
  std::string name = iLateTypeMeta->GetClassName();
  if (std::find(_extensionOf.begin(), _extensionOf.end(), name) == _extensionOf.end())
    _extensionOf.push_back(std::move(name));
}

int QAXMetaClass::IsAKindOf(const QAXMetaClass* iMeta) const {
  if (!iMeta)
    return 0;
  // Compares addresses, not names, going up the base chain from this metaclass itself.
  for (const QAXMetaClass* m = this; m; m = m->_base)
    if (m == iMeta)
      return 1;
  return 0;
}

HRESULT QAXMetaClass::AddDictionary(const IID& iIID, const CLSID&, const char* iName, const char*,
                                    QAXMetaClass* iMeta) {
  return Registry::Get().AddInterface(iIID, iName, iMeta);
}

// Both outputs are written only on success; on E_FAIL they keep what the caller put there.
HRESULT QAXMetaClass::QueryMetaObject(const char* iInterfaceName, const QAXMetaClass*& oMeta,
                                      IID& oIID) {
  if (!iInterfaceName)
    return E_FAIL;
  const qax::om::InterfaceRecord* record = Registry::Get().FindInterface(iInterfaceName);
  if (!record)
    return E_FAIL;
  oMeta = record->meta;
  oIID = record->iid;
  return S_OK;
}

void QAXMetaClass::ListOfSupportedClass(const char* iInterfaceName,
                                        std::vector<std::string>& oTypes) {
  if (!iInterfaceName)
    return;
  Registry& registry = Registry::Get();
  const qax::om::InterfaceRecord* record = registry.FindInterface(iInterfaceName);
  if (!record)
    return;
  // Repeats are dropped within this call only: entries with {A, B} and {B, C} give A, B, C. Names
  // already in oTypes are not looked at and may appear again.
  std::vector<std::string> found;
  for (const auto& entry : registry.Entries()) {
    if (entry->iid != record->iid)
      continue;
    for (const std::string& lt : entry->lateTypes)
      if (std::find(found.begin(), found.end(), lt) == found.end())
        found.push_back(lt);
  }
  oTypes.insert(oTypes.end(), found.begin(), found.end());
}

void QAXMetaClass::ListOfSupportedClass(const char* iInterfaceName,
                                        QAXListValQAXUnicodeString& oLateTypes) {
  std::vector<std::string> types;
  ListOfSupportedClass(iInterfaceName, types);
  for (const std::string& type : types)
    oLateTypes.Append(QAXUnicodeString(type.c_str()));
}

QAXMetaClass* fct_RetrieveMetaObject(QAXMetaClass*& ioMeta, const char* iName, int iKind,
                                     const QAXMetaClass* iBase, const char* iLateType,
                                     const char* iFW, std::size_t iSize) {
  if (ioMeta)
    return ioMeta;
  Registry& registry = Registry::Get();
  QAXMetaClass* meta = iName ? registry.FindClass(iName) : nullptr;
  // A metaclass of the same name but another kind is not reused. When one is reused, the base,
  // late type, framework name and size passed here are ignored in favour of its own.
  if (!meta || meta->GetKind() != iKind)
    meta =
        registry.Keep(std::make_unique<QAXMetaClass>(iName, iKind, iBase, iLateType, iFW, iSize));
  ioMeta = meta;
  return meta;
}

QAXMetaClass* fct_RetrieveMetaObject(QAXMetaClass*& ioMeta, const IID& iIID, const char* iName,
                                     const QAXMetaClass* iBase, const char* iFW) {
  if (ioMeta)
    return ioMeta;
  Registry& registry = Registry::Get();
  QAXMetaClass* meta = registry.FindInterfaceMeta(iIID);
  if (!meta) {
    meta = registry.Keep(
        std::make_unique<QAXMetaClass>(iIID, iName, iBase, nullptr, QAXMetaClass::Interface));
    meta->SetFWname(iFW);
  }
  // Runs for a metaclass found again too: unloading calls ForgetInterfacesOf, while the metaclass
  // lives on, so the name must be bound anew.
  QAXMetaClass::AddDictionary(iIID, CLSID_QAXMetaClass, iName, "MetaObject", meta);
  ioMeta = meta;
  return meta;
}

QAXMetaClass* fct_RetrieveMetaObject(QAXMetaClass*& ioMeta, const IID& iIID, const char* iName,
                                     const QAXMetaClass* iInterface, const QAXMetaClass* iClass,
                                     int iKind) {
  if (ioMeta)
    return ioMeta;
  Registry& registry = Registry::Get();
  // Interface, class and kind form the key; the name plays no part in the search.
  QAXMetaClass* meta = registry.FindAdapterMeta(iIID, iClass, iKind);
  if (!meta)
    meta = registry.Keep(std::make_unique<QAXMetaClass>(iIID, iName, iInterface, iClass, iKind));
  ioMeta = meta;
  return meta;
}

QAXMetaClass* fct_FindMetaObject(const char* iName) {
  if (!iName)
    return nullptr;
  Registry& registry = Registry::Get();
  // A class wins over an interface of the same name, and an interface over a late type. An
  // interface record without a metaclass doesn't end the search.
  if (QAXMetaClass* cls = registry.FindClass(iName))
    return cls;
  if (const qax::om::InterfaceRecord* itf = registry.FindInterface(std::string_view(iName)))
    if (itf->meta)
      return itf->meta;
  return registry.FindLateType(iName);
}

QAXMetaClass* QAXDeclareLateType(const char* iName) {
  if (!iName || !*iName)
    return nullptr;
  return Registry::Get().DeclareLateType(iName);
}
