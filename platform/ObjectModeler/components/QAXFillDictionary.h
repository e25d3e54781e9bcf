// A dictionary object: a static object of a library module whose construction registers one
// thing and whose destruction (when the library unloads) removes it again.
//   - class entry: the late type of the class metaclass (and the late types it also extends)
//     answer the interface through the creation function; an optional condition answering 1
//     lets the entry serve, any other answer skips it;
//   - declared interface: the library declares an interface (identifier -> metaclass);
//   - by-name entry: (type name, interface name) is served by the library of the marker function;
//     it must match a line of the by-name index (soft check otherwise).
// Entries of one late type and interface are tried in registration order.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXMetaClass.h"

// Answers the interface pointer with one reference for the object asked, or null to refuse.
typedef QAXBaseUnknown* (*QAXCreateFunction)(QAXBaseUnknown* iObject, QAXBaseUnknown* iLink);
// 1 lets the entry serve the object; any other answer skips the entry.
typedef int (*QAXConditionFunction)(QAXBaseUnknown* iObject);
typedef void (*QAXMarkerFunction)();

namespace qax::om {
struct Entry;
struct DeclaredInterface;
struct ByNameEntry;
} // namespace qax::om

class QAXFillDictionary {
public:
  QAXFillDictionary(const QAXMetaClass* iClass, const QAXMetaClass* iInterface,
                    QAXCreateFunction iCreate, QAXConditionFunction iCondition, int iFlag);
  QAXFillDictionary(const IID& iIID, const CLSID& iCLSID, const QAXMetaClass* iInterface,
                    void* iData);
  QAXFillDictionary(const char* iTypeName, const char* iInterfaceName, void* iData,
                    QAXMarkerFunction iMarker);
  ~QAXFillDictionary();
  QAXFillDictionary(const QAXFillDictionary&) = delete;
  QAXFillDictionary& operator=(const QAXFillDictionary&) = delete;

  // False when the arguments were refused (a soft check was recorded; nothing registered).
  bool IsRegistered() const { return _entry || _declared || _byName; }

private:
  qax::om::Entry* _entry = nullptr;
  qax::om::DeclaredInterface* _declared = nullptr;
  qax::om::ByNameEntry* _byName = nullptr;
};
