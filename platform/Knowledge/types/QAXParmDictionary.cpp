/*
 * Keeps the process's table of object types by name and puts the built-in types in front of it.
 * Built-in names and table names share one space: lookups ask the built-in types first, and
 * CreateType and RegisterType refuse a name that another type holds. FindType adds a reference for
 * its caller, while FindObjectType gives a plain pointer that the caller must not release.
 */
#include "QAXParmDictionary.h"

#include <unordered_map>

#include "QAXFepBasicType.h"
#include "QAXFepMagnitudeType.h"
#include "QAXFepObjectType.h"
#include "QAXFepUnit.h"
#include "QAXFepVolatileFactory.h"
#include "QAXIFepMagnitude.h"

// These pointers are filled during the static initialization of this file and are null before it.
// The order between files is not fixed, so static initializers elsewhere cannot count on them.
QAXIFepType* QAXParmDictionary::IntegerType = QAXFepBasicType::Get(QAXFepBasicType::Integer);
QAXIFepType* QAXParmDictionary::RealType = QAXFepBasicType::Get(QAXFepBasicType::Real);
QAXIFepType* QAXParmDictionary::BooleanType = QAXFepBasicType::Get(QAXFepBasicType::Boolean);
QAXIFepType* QAXParmDictionary::StringType = QAXFepBasicType::Get(QAXFepBasicType::String);
QAXIFepType* QAXParmDictionary::VoidType = QAXFepBasicType::Get(QAXFepBasicType::Void);
QAXIFepType* QAXParmDictionary::FeatureType = QAXFepBasicType::Get(QAXFepBasicType::Feature);
QAXIFepType* QAXParmDictionary::LawType = QAXFepBasicType::Get(QAXFepBasicType::Law);
QAXIFepType* QAXParmDictionary::EnumType = QAXFepBasicType::Get(QAXFepBasicType::Enum);

struct QAXParmDictionary::Types {
  std::unordered_map<QAXUnicodeString, QAXIType_var> byName;
};

namespace {
// A static inside a function is set up on first use, so the flag can be read from another file's
// static initializer too.
bool& Missing() {
  static bool missing = false;
  return missing;
}

// A basic type or a magnitude: never made, registered or removed by the dictionary.
QAXFepTypeBase* BuiltIn(const QAXUnicodeString& iName) {
  if (QAXFepBasicType* basic = QAXFepBasicType::Find(iName))
    return basic;
  return QAXFepMagnitudeType::Find(iName);
}
} // namespace

QAXParmDictionary::QAXParmDictionary() : _types(new Types) {}

QAXParmDictionary::~QAXParmDictionary() {
  delete _types;
}

QAXParmDictionary* QAXParmDictionary::Get() {
  // Never destroyed: types stay valid for holders that outlive static destruction.
  static QAXParmDictionary* dictionary = new QAXParmDictionary;
  // The flag hides the dictionary without touching its table, so clearing it brings back the same
  // object with the types it had.
  return Missing() ? nullptr : dictionary;
}

void QAXParmDictionary::SetMissingForTests(bool iMissing) {
  Missing() = iMissing;
}

QAXIType* QAXParmDictionary::FindObjectType(const QAXUnicodeString& iName) const {
  auto it = _types->byName.find(iName);
  return it == _types->byName.end() ? nullptr : static_cast<QAXIType*>(it->second);
}

HRESULT QAXParmDictionary::FindType(const QAXUnicodeString& iName, QAXIType*& oType) {
  // oType is overwritten in any case: when neither lookup finds the name it is left null, not at
  // its former value.
  oType = BuiltIn(iName);
  if (!oType)
    oType = FindObjectType(iName);
  if (!oType)
    return E_FAIL;
  oType->AddRef();
  return S_OK;
}

HRESULT QAXParmDictionary::CreateType(const QAXUnicodeString& iName,
                                      const QAXUnicodeString& iShownName, QAXIType* iSuper,
                                      const QAXListVal<QAXAttributeInfos*>* iAttributes,
                                      QAXIType*& oType) {
  // Cleared before the checks, so a refused creation leaves null and not an old pointer.
  oType = nullptr;
  // Creating "RealType" fails because the name is built in, and creating the same new name twice
  // fails the second time. The emplace below therefore always finds the name free.
  if (iName.IsEmpty() || BuiltIn(iName) || FindObjectType(iName))
    return E_FAIL;
  QAXFepObjectType* type = QAXFepObjectType::Create(iName, iShownName, iSuper, iAttributes);
  _types->byName.emplace(iName, QAXIType_var(type));
  oType = type;
  return S_OK;
}

HRESULT QAXParmDictionary::RegisterType(QAXIType* iType, const char*, int) {
  // The name comes from the type object itself, and registering the same object again is harmless.
  QAXFepTypeBase* type = QAXFepTypeBase::From(iType);
  if (!type)
    return E_FAIL;
  const QAXUnicodeString name = type->GetName();
  // A built-in type is known without being stored, so registering it succeeds and changes nothing;
  // a different object with its name is refused.
  if (BuiltIn(name))
    return BuiltIn(name) == type ? S_OK : E_FAIL;
  QAXIType* known = FindObjectType(name);
  // The table holds interface pointers, so the implementation object is fetched before the
  // comparison with what From returned.
  if (known)
    return known->GetImpl() == type ? S_OK : E_FAIL;
  _types->byName.emplace(name, QAXIType_var(static_cast<QAXIType*>(type)));
  return S_OK;
}

HRESULT QAXParmDictionary::RemoveType(QAXIType* iType) {
  QAXFepTypeBase* type = QAXFepTypeBase::From(iType);
  if (!type)
    return E_FAIL;
  const QAXUnicodeString name = type->GetName();
  if (BuiltIn(name))
    return E_FAIL;
  auto it = _types->byName.find(name);
  // The entry goes only when it holds this very object. A different type registered under the same
  // name stays, and the call still returns S_OK, as it does for a type that was never registered.
  if (it != _types->byName.end() && it->second->GetImpl() == type)
    _types->byName.erase(it);
  return S_OK;
}

QAXIFepMagnitude* QAXParmDictionary::FindMagnitude(const QAXUnicodeString& iName) {
  QAXFepMagnitudeType* type = QAXFepMagnitudeType::Find(iName);
  void* magnitude = nullptr;
  // The query also takes the reference that the caller receives. Its void pointer may be cast only
  // to the interface that was asked for.
  if (!type || FAILED(type->QueryInterface(IID_QAXIFepMagnitude, &magnitude)))
    return nullptr;
  return static_cast<QAXIFepMagnitude*>(magnitude);
}

QAXIFepUnit* QAXParmDictionary::FindUnit(const QAXUnicodeString& iNameOrSymbol) {
  const qax::knowledge::Unit* unit = qax::knowledge::Unit::Find(iNameOrSymbol);
  return unit ? QAXFepUnit::Handed(*unit) : nullptr;
}

QAXBaseUnknown* QAXParmDictionary::GetVolatileFactory() {
  QAXFepVolatileFactory* factory = QAXFepVolatileFactory::Get();
  factory->AddRef();
  // The reference taken above belongs to the caller. The cast selects which interface's
  // QAXBaseUnknown is returned.
  return static_cast<QAXIFepParmFactory*>(factory);
}
