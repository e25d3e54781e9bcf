/*
 * Turns the construction of a dictionary object into one registration and its destruction into the
 * matching removal. Each constructor checks its arguments, fills a record, moves it into the
 * registry and keeps the pointer it gets back. The destructor tells from the pointer that is set
 * which kind of record to log and remove. Refused arguments leave the three pointers null, so such
 * an object has nothing to undo.
 */
#include "QAXFillDictionary.h"

#include <dlfcn.h>

#include "QAXByNameIndex.h"
#include "QAXLibraryLoader.h"
#include "QAXOmRegistry.h"
#include "QAXRegistrationLog.h"
#include "QAXSysAssert.h"

using qax::om::Registry;

QAXFillDictionary::QAXFillDictionary(const QAXMetaClass* iClass, const QAXMetaClass* iInterface,
                                     QAXCreateFunction iCreate, QAXConditionFunction iCondition,
                                     int) {
  if (!QAXCheck(iClass && iInterface && iCreate))
    return;
  auto entry = std::make_unique<qax::om::Entry>();
  entry->cls = iClass;
  entry->iid = iInterface->GetIID();
  entry->interfaceName = iInterface->GetClassName();
  entry->className = iClass->GetClassName();
  // The first late type is the one the class extends, or the class's own name when it extends
  // none. The names from GetExtensionOf are copied after it now, so a SetExtensionOf call made
  // later does not reach this entry.
  entry->lateTypes.push_back(iClass->GetLateType() ? iClass->GetLateType()
                                                   : iClass->GetClassName());
  for (const std::string& also : iClass->GetExtensionOf())
    entry->lateTypes.push_back(also);
  entry->create = iCreate;
  entry->condition = iCondition;
  // The move leaves the local pointer null, so the log line reads the names and the library
  // through _entry.
  _entry = Registry::Get().AddEntry(std::move(entry));
  QAXRegistrationLog::Record(true, "entry", _entry->className + " " + _entry->interfaceName,
                             _entry->library);
}

QAXFillDictionary::QAXFillDictionary(const IID& iIID, const CLSID&, const QAXMetaClass* iInterface,
                                     void*) {
  // The identifier passed must equal the metaclass's own, otherwise the interface would be
  // declared under a foreign identifier.
  if (!QAXCheck(iInterface && iInterface->GetIID() == iIID))
    return;
  Registry& registry = Registry::Get();
  // The interface's metaclass entered itself when made; enter it again after a reload.
  if (!registry.FindInterface(iIID))
    QAXMetaClass::AddDictionary(iIID, CLSID_QAXMetaClass, iInterface->GetClassName(), "MetaObject",
                                const_cast<QAXMetaClass*>(iInterface));
  auto itf = std::make_unique<qax::om::DeclaredInterface>();
  itf->iid = iIID;
  itf->name = iInterface->GetClassName();
  _declared = registry.AddDeclared(std::move(itf));
  QAXRegistrationLog::Record(true, "interface", _declared->name, _declared->library);
}

QAXFillDictionary::QAXFillDictionary(const char* iTypeName, const char* iInterfaceName, void*,
                                     QAXMarkerFunction iMarker) {
  if (!QAXCheck(iTypeName && *iTypeName && iInterfaceName && *iInterfaceName))
    return;
  auto entry = std::make_unique<qax::om::ByNameEntry>();
  entry->typeName = iTypeName;
  entry->interfaceName = iInterfaceName;
  // The marker's address tells which library holds the registration, whoever triggered the load.
  // Without a marker the library now being loaded is taken.
  entry->library = iMarker ? qax::om::LibraryNameOf(reinterpret_cast<void*>(iMarker))
                           : Registry::Get().CurrentLibrary();
  // LibraryNameOf answers an empty text when the address lies in no file named lib<name>.so.
  if (entry->library.empty())
    entry->library = Registry::Get().CurrentLibrary();
  const char* indexed = QAXByNameIndex::FindLibrary(iTypeName, iInterfaceName);
  // A missing or different index line is only reported; the registration below still takes place.
  if (!indexed || entry->library != indexed)
    QAXSysCheckFailure("ExpressionCheck:by-name registration matches its index line", __FILE__,
                       __LINE__);
  _byName = Registry::Get().AddByName(std::move(entry));
  QAXRegistrationLog::Record(true, "byname", _byName->typeName + " " + _byName->interfaceName,
                             _byName->library);
}

QAXFillDictionary::~QAXFillDictionary() {
  Registry& registry = Registry::Get();
  // Logging comes before removal because the log line reads strings that belong to the record.
  if (_entry) {
    QAXRegistrationLog::Record(false, "entry", _entry->className + " " + _entry->interfaceName,
                               _entry->library);
    registry.RemoveEntry(_entry);
  }
  if (_declared) {
    QAXRegistrationLog::Record(false, "interface", _declared->name, _declared->library);
    registry.RemoveDeclared(_declared);
  }
  if (_byName) {
    QAXRegistrationLog::Record(false, "byname", _byName->typeName + " " + _byName->interfaceName,
                               _byName->library);
    registry.RemoveByName(_byName);
  }
}
