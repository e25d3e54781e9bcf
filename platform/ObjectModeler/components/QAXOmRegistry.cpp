/*
 * Keeps the process-wide tables of metaclasses, interfaces and dictionary entries, and answers
 * lookups over them. Entries and interface records are owned through unique_ptr, while the lookup
 * tables beside them hold raw pointers, so a removal clears those pointers before the owner lets
 * go. Interfaces, entries and declared interfaces are stamped on arrival with the library on top
 * of the loading stack, and ForgetInterfacesOf later uses that stamp. Metaclasses given to
 * RegisterMeta stay owned by others unless they also pass through Keep.
 */
#include "QAXOmRegistry.h"

#include <algorithm>

#include "QAXSysAssert.h"

namespace qax::om {

namespace {
// Late types the platform defines (components of its own services), and the start-ups of its
// feature catalog "QAXCatalogModel.feat".
const char* const kPlatformLateTypes[] = {"QAXDocument",
                                          "CatalogDocument",
                                          "catalog",
                                          "QAXPart",
                                          "QAXProduct",
                                          "QAXShape",
                                          "model",
                                          "library",
                                          "QAXContainer",
                                          "QAXFeatCont",
                                          "QAXPrtCont",
                                          "catalogContainer",
                                          "QAXFeature",
                                          "Literal",
                                          "VolatileLiteral",
                                          "QAXFormula",
                                          "QAXFunction",
                                          "QAXDesignTable",
                                          "QAXNull",
                                          "QAXnull",
                                          "QAXDocEnvironment",
                                          "File",
                                          "ORVANE5",
                                          "QAXApplicationFrame",
                                          "QAXCatalogChapter",
                                          "QAXCatalogDescription",
                                          "QAXCatalogValue",
                                          "QAXCatalogPersistentQuery"};

// Removes every occurrence and keeps the order of the rest, which matters for entry lists because
// their order is the order of answering.
template <class T> void EraseValue(std::vector<T>& ioList, const T& iValue) {
  ioList.erase(std::remove(ioList.begin(), ioList.end(), iValue), ioList.end());
}

// Matches by address and destroys the object, so iValue dangles once this returns.
template <class T> void EraseOwned(std::vector<std::unique_ptr<T>>& ioList, const T* iValue) {
  ioList.erase(std::remove_if(ioList.begin(), ioList.end(),
                              [&](const std::unique_ptr<T>& p) { return p.get() == iValue; }),
               ioList.end());
}
} // namespace

Registry& Registry::Get() {
  // Set before the platform's late types are declared: declaring them comes back here.
  static Registry* instance = nullptr;
  if (!instance) {
    instance = new Registry;
    for (const char* name : kPlatformLateTypes)
      instance->DeclareLateType(name);
  }
  return *instance;
}

Registry::Registry() = default;

// Loads can nest and the innermost one counts: if A's load starts B's, the answer is B until B is
// popped. The reference may point into the stack, so copy it before the next push or pop.
const std::string& Registry::CurrentLibrary() const {
  static const std::string none;
  return _loading.empty() ? none : _loading.back();
}

void Registry::RegisterMeta(QAXMetaClass* iMeta) {
  const int kind = iMeta->GetKind();
  if (iMeta->IsClass()) {
    // The latest class registered under a name replaces the earlier one, whereas the emplace calls
    // below keep the first metaclass for a late type or an identifier.
    _classes[iMeta->GetClassName()] = iMeta;
    if (iMeta->GetLateType())
      DeclareLateType(iMeta->GetLateType());
  } else if (kind == QAXMetaClass::LateType) {
    _lateTypes.emplace(iMeta->GetClassName(), iMeta);
  } else if (kind == QAXMetaClass::Interface) {
    _interfaceMetas.emplace(iMeta->GetIID(), iMeta);
  } else if (kind == QAXMetaClass::TIEAdapter6 || kind == QAXMetaClass::TIEAdapter7) {
    _adapterMetas.push_back(iMeta);
  }
}

void Registry::UnregisterMeta(QAXMetaClass* iMeta) {
  // Erases a key only while it still maps to this metaclass. If a second class has taken the same
  // name, unregistering the first leaves the second in place.
  auto forget = [&](auto& map, const auto& key) {
    auto it = map.find(key);
    if (it != map.end() && it->second == iMeta)
      map.erase(it);
  };
  forget(_classes, std::string_view(iMeta->GetClassName()));
  forget(_lateTypes, std::string_view(iMeta->GetClassName()));
  forget(_interfaceMetas, iMeta->GetIID());
  EraseValue(_adapterMetas, iMeta);
  // The interface records outlive their metaclass: name and identifier still resolve to each
  // other, only the pointer is nulled so that it can't dangle.
  for (auto& [name, record] : _itfByName)
    if (record->meta == iMeta)
      record->meta = nullptr;
}

QAXMetaClass* Registry::FindClass(std::string_view iName) const {
  auto it = _classes.find(iName);
  return it == _classes.end() ? nullptr : it->second;
}

QAXMetaClass* Registry::FindInterfaceMeta(const IID& iIID) const {
  auto it = _interfaceMetas.find(iIID);
  return it == _interfaceMetas.end() ? nullptr : it->second;
}

// Several adapter metaclasses can share an identifier, so class and kind must match too; the
// earliest registered match wins.
QAXMetaClass* Registry::FindAdapterMeta(const IID& iIID, const QAXMetaClass* iClass,
                                        int iKind) const {
  for (QAXMetaClass* m : _adapterMetas)
    if (m->GetIID() == iIID && m->GetClass() == iClass && m->GetKind() == iKind)
      return m;
  return nullptr;
}

QAXMetaClass* Registry::FindLateType(std::string_view iName) const {
  auto it = _lateTypes.find(iName);
  return it == _lateTypes.end() ? nullptr : it->second;
}

// Safe to repeat: a class of that name is returned first, then a known late type, and only an
// unknown name creates a metaclass, which the registry then owns.
QAXMetaClass* Registry::DeclareLateType(std::string_view iName) {
  if (QAXMetaClass* cls = FindClass(iName))
    return cls;
  if (QAXMetaClass* lt = FindLateType(iName))
    return lt;
  // A string_view need not end in a null character, so a string is built to get a C string from
  // it.
  std::string name(iName);
  return Keep(std::make_unique<QAXMetaClass>(name.c_str(), QAXMetaClass::LateType, nullptr, nullptr,
                                             "", 0));
}

QAXMetaClass* Registry::Keep(std::unique_ptr<QAXMetaClass> iMeta) {
  _kept.push_back(std::move(iMeta));
  return _kept.back().get();
}

// Keeps names and identifiers one to one. A known name with the same identifier only gets the new
// metaclass and keeps its first library; a known name with another identifier, or a known
// identifier under a new name, fails and changes nothing.
HRESULT Registry::AddInterface(const IID& iIID, const char* iName, QAXMetaClass* iMeta) {
  if (!iName || !*iName || !iMeta)
    return E_INVALIDARG;
  auto byName = _itfByName.find(std::string_view(iName));
  if (byName != _itfByName.end()) {
    if (byName->second->iid != iIID) {
      QAXSysCheckFailure("ExpressionCheck:one identifier per interface name", __FILE__, __LINE__);
      return E_FAIL;
    }
    byName->second->meta = iMeta;
    return S_OK;
  }
  if (_itfByIID.count(iIID)) {
    QAXSysCheckFailure("ExpressionCheck:one interface name per identifier", __FILE__, __LINE__);
    return E_FAIL;
  }
  auto record = std::make_unique<InterfaceRecord>();
  record->iid = iIID;
  record->name = iName;
  record->meta = iMeta;
  record->library = CurrentLibrary();
  // The record lives on the heap, so this raw pointer stays valid when the name map takes over
  // ownership on the next line.
  _itfByIID[iIID] = record.get();
  _itfByName.emplace(record->name, std::move(record));
  return S_OK;
}

const InterfaceRecord* Registry::FindInterface(std::string_view iName) const {
  auto it = _itfByName.find(iName);
  return it == _itfByName.end() ? nullptr : it->second.get();
}

const InterfaceRecord* Registry::FindInterface(const IID& iIID) const {
  auto it = _itfByIID.find(iIID);
  return it == _itfByIID.end() ? nullptr : it->second;
}

void Registry::ForgetInterfacesOf(const std::string& iLibrary) {
  // Records made outside a load carry an empty library name; without this return an empty argument
  // would drop them all.
  if (iLibrary.empty())
    return;
  for (auto it = _itfByName.begin(); it != _itfByName.end();) {
    if (it->second->library == iLibrary) {
      // The identifier is read from the record, so this must come before the erase that destroys
      // it.
      _itfByIID.erase(it->second->iid);
      it = _itfByName.erase(it);
    } else {
      ++it;
    }
  }
}

Entry* Registry::AddEntry(std::unique_ptr<Entry> iEntry, bool iFirst) {
  Entry* e = iEntry.get();
  ++_generation;
  e->library = CurrentLibrary();
  auto& byType = _byIID[e->iid];
  std::vector<std::string> seen;
  for (const std::string& lt : e->lateTypes) {
    // A late type listed twice counts once: {"A", "B", "A"} files the entry under A and B and
    // leaves lateTypes as {"A", "B"}.
    if (std::find(seen.begin(), seen.end(), lt) != seen.end())
      continue;
    seen.push_back(lt);
    std::vector<Entry*>& entries = byType[lt];
    if (iFirst)
      entries.insert(entries.begin(), e);
    else
      entries.push_back(e);
  }
  e->lateTypes = std::move(seen);
  // Appended here even with iFirst, which affects only the lists by late type.
  _entries.push_back(std::move(iEntry));
  return e;
}

// Takes the entry out of its lists before destroying it, since the identifier and late types that
// locate them are read from the entry itself.
void Registry::RemoveEntry(Entry* iEntry) {
  ++_generation;
  auto byIID = _byIID.find(iEntry->iid);
  if (byIID != _byIID.end()) {
    for (const std::string& lt : iEntry->lateTypes) {
      auto byType = byIID->second.find(lt);
      if (byType == byIID->second.end())
        continue;
      EraseValue(byType->second, iEntry);
      if (byType->second.empty())
        byIID->second.erase(byType);
    }
    // Emptied lists and maps are dropped, so HasEntries turns false and FindEntries gives null
    // after the last entry goes.
    if (byIID->second.empty())
      _byIID.erase(byIID);
  }
  EraseOwned(_entries, iEntry);
}

// The result points at the live list: later additions show in it, and removing its last entry
// destroys it.
const std::vector<Entry*>* Registry::FindEntries(const IID& iIID,
                                                 std::string_view iLateType) const {
  auto byIID = _byIID.find(iIID);
  if (byIID == _byIID.end())
    return nullptr;
  auto byType = byIID->second.find(iLateType);
  return byType == byIID->second.end() ? nullptr : &byType->second;
}

DeclaredInterface* Registry::AddDeclared(std::unique_ptr<DeclaredInterface> iItf) {
  iItf->library = CurrentLibrary();
  _declared.push_back(std::move(iItf));
  return _declared.back().get();
}

void Registry::RemoveDeclared(DeclaredInterface* iItf) {
  EraseOwned(_declared, iItf);
}

// Unlike AddDeclared, leaves the library as the caller filled it in.
ByNameEntry* Registry::AddByName(std::unique_ptr<ByNameEntry> iEntry) {
  _byName.push_back(std::move(iEntry));
  return _byName.back().get();
}

void Registry::RemoveByName(ByNameEntry* iEntry) {
  EraseOwned(_byName, iEntry);
}

} // namespace qax::om
