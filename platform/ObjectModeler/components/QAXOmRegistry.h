// The object modeler's registry (platform internal): metaclasses by name, interfaces by name and
// identifier, dictionary entries by interface and late type in registration order, declared
// interfaces and by-name entries. One process-wide instance, never destroyed, so that libraries
// unregistering at exit always find it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXMetaClass.h"

#include "QAXFillDictionary.h"

namespace qax::om {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view iText) const noexcept {
    return std::hash<std::string_view>{}(iText);
  }
};
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

// One row of the dictionary: late types x interface -> creation function.
struct Entry {
  const QAXMetaClass* cls = nullptr; // null for a test double
  IID iid{};
  std::string interfaceName;
  std::string className;
  std::vector<std::string> lateTypes;
  QAXCreateFunction create = nullptr;
  QAXConditionFunction condition = nullptr;
  std::function<QAXBaseUnknown*(QAXBaseUnknown*)> factory; // test doubles
  std::string library;                                     // "" outside a library load
};

// What the entry answers on the component (null: nothing answers).
inline HRESULT AnswerBy(Entry* iEntry, QAXBaseUnknown* iComponent, void** oPtr) {
  QAXBaseUnknown* answer = !iEntry           ? nullptr
                           : iEntry->factory ? iEntry->factory(iComponent)
                                             : iEntry->create(iComponent, nullptr);
  if (!answer)
    return E_NOINTERFACE;
  *oPtr = answer;
  return S_OK;
}

struct InterfaceRecord {
  IID iid{};
  std::string name;
  QAXMetaClass* meta = nullptr;
  std::string library;
};

struct DeclaredInterface {
  IID iid{};
  std::string name;
  std::string library;
};

struct ByNameEntry {
  std::string typeName;
  std::string interfaceName;
  std::string library;
};

class Registry {
public:
  static Registry& Get();

  // Library being loaded (registrations made meanwhile belong to it); "" when none.
  void PushLoading(const std::string& iLibrary) { _loading.push_back(iLibrary); }
  void PopLoading() { _loading.pop_back(); }
  const std::string& CurrentLibrary() const;

  // Metaclasses.
  void RegisterMeta(QAXMetaClass* iMeta);
  void UnregisterMeta(QAXMetaClass* iMeta);
  QAXMetaClass* FindClass(std::string_view iName) const;
  QAXMetaClass* FindInterfaceMeta(const IID& iIID) const;
  QAXMetaClass* FindAdapterMeta(const IID& iIID, const QAXMetaClass* iClass, int iKind) const;
  QAXMetaClass* FindLateType(std::string_view iName) const;
  QAXMetaClass* DeclareLateType(std::string_view iName);
  QAXMetaClass* Keep(std::unique_ptr<QAXMetaClass> iMeta);

  // Interfaces by name and identifier.
  HRESULT AddInterface(const IID& iIID, const char* iName, QAXMetaClass* iMeta);
  const InterfaceRecord* FindInterface(std::string_view iName) const;
  const InterfaceRecord* FindInterface(const IID& iIID) const;
  void ForgetInterfacesOf(const std::string& iLibrary);

  // Dictionary entries.
  // iFirst places the entry before those already registered for its late types (test doubles
  // that must answer in place of a library's own extension).
  Entry* AddEntry(std::unique_ptr<Entry> iEntry, bool iFirst = false);
  void RemoveEntry(Entry* iEntry);
  const std::vector<Entry*>* FindEntries(const IID& iIID, std::string_view iLateType) const;
  bool HasEntries(const IID& iIID) const { return _byIID.count(iIID) != 0; }
  // Changes whenever an entry is added or removed (library load and unload included).
  const unsigned long& Generation() const { return _generation; }
  const std::vector<std::unique_ptr<Entry>>& Entries() const { return _entries; }

  DeclaredInterface* AddDeclared(std::unique_ptr<DeclaredInterface> iItf);
  void RemoveDeclared(DeclaredInterface* iItf);
  const std::vector<std::unique_ptr<DeclaredInterface>>& Declared() const { return _declared; }

  ByNameEntry* AddByName(std::unique_ptr<ByNameEntry> iEntry);
  void RemoveByName(ByNameEntry* iEntry);
  const std::vector<std::unique_ptr<ByNameEntry>>& ByName() const { return _byName; }

private:
  Registry();

  std::vector<std::string> _loading;
  StringMap<QAXMetaClass*> _classes;
  StringMap<QAXMetaClass*> _lateTypes;
  std::unordered_map<IID, QAXMetaClass*, QAXIIDHash> _interfaceMetas;
  std::vector<QAXMetaClass*> _adapterMetas;
  std::vector<std::unique_ptr<QAXMetaClass>> _kept;

  StringMap<std::unique_ptr<InterfaceRecord>> _itfByName;
  std::unordered_map<IID, InterfaceRecord*, QAXIIDHash> _itfByIID;

  unsigned long _generation = 0;
  std::vector<std::unique_ptr<Entry>> _entries; // registration order
  std::unordered_map<IID, StringMap<std::vector<Entry*>>, QAXIIDHash> _byIID;
  std::vector<std::unique_ptr<DeclaredInterface>> _declared;
  std::vector<std::unique_ptr<ByNameEntry>> _byName;
};

} // namespace qax::om
