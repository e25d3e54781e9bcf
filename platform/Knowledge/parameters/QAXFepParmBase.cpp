/*
 * Implements the queries, setters and relation links common to knowledge parameters. Methods that
 * read or change the state start with Sync, so a parameter stored elsewhere loads itself on first
 * use. Setters of names, flags and the display unit compare first and call Changed only for a real
 * difference, which lets a subclass save just that part. From leads back from an interface pointer
 * to the parameter, using the classes registered at load.
 */
#include "QAXFepParmBase.h"

#include <algorithm>

#include "QAXFepUnit.h"
#include "QAXIFepUnit.h"
#include "QAXKnowledgeDictionaryTypes.h"
#include "QAXKnowledgeDrivenRelation.h"
#include "QAXKnowledgeInstanceBridge.h"
#include "QAXKnowledgeRelationNetwork.h"
#include "QAXKnowledgeValueReadings.h"
#include "QAXKnowledgeValueText.h"

using namespace qax::knowledge;

QAXImplementClassWithoutCreation(QAXFepParmBase, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 nullptr, "Knowledge");

QAXFepParmBase::QAXFepParmBase(const Type& iType, QAXIFepType* iTypeObject,
                               const QAXUnicodeString& iName)
    : _type(iType), _typeObject(iTypeObject), _name(iName) {}

QAXFepParmBase::~QAXFepParmBase() = default;

namespace {
// The concrete parameter classes, compared by the address of their type information: each is
// defined once, in this library (its key function is out of line), so no name comparison is
// needed and no walk of the metaclass chain.
constexpr int kMaxClasses = 4;
// Both variables are constant-initialised, so registrations made by static initialisers in other
// source files find them ready, whatever the order.
const std::type_info* gClasses[kMaxClasses] = {};
int gClassCount = 0;

bool IsParameter(QAXBaseUnknown* iObject) {
  // typeid gives the exact dynamic class, so a class derived from a registered one must be
  // registered itself.
  const std::type_info* type = &typeid(*iObject);
  for (int i = 0; i < gClassCount; ++i)
    if (gClasses[i] == type)
      return true;
  return false;
}
} // namespace

// The class must derive from QAXFepParmBase, because From casts on the strength of this table. A
// fifth registration answers false, and From will not find that class.
bool QAXFepParmBase::RegisterClass(const std::type_info& iClass) {
  if (gClassCount == kMaxClasses)
    return false;
  gClasses[gClassCount++] = &iClass;
  return true;
}

QAXFepParmBase* QAXFepParmBase::From(QAXBaseUnknown* iObject) {
  if (!iObject)
    return nullptr;
  // A parameter itself, a TIE adapter of it, or (document parameters) an extension of it.
  QAXBaseUnknown* tied = iObject->GetTiedObject();
  if (tied && IsParameter(tied))
    return static_cast<QAXFepParmBase*>(tied);
  QAXBaseUnknown* impl = iObject->GetImpl();
  // Skips the second search when both pointers are the same object, which has already failed the
  // test.
  if (impl && impl != tied && IsParameter(impl))
    return static_cast<QAXFepParmBase*>(impl);
  return nullptr;
}

HRESULT QAXFepParmBase::QueryInterface(const IID& iIID, void** oPtr) {
  Sync();
  if (!oPtr)
    return E_INVALIDARG;
  if (iIID == IID_QAXIFepParm && !IsNull()) {
    AddRef();
    *oPtr = static_cast<QAXIFepParm*>(this);
    return S_OK;
  }
  // The set state is tested before the kept adapter, so an unset parameter refuses QAXIValue even
  // if it answered it earlier.
  if (iIID == IID_QAXIValue) {
    *oPtr = nullptr;
    if (_value.IsUnknown() || IsNull())
      return E_NOINTERFACE;
    // The value adapter is kept for the parameter's life: answered again without the dictionary.
    if (_valueAdapter) {
      _valueAdapter->AddRef();
      *oPtr = _valueAdapter;
      return S_OK;
    }
    const HRESULT hr = QAXBaseUnknown::QueryInterface(iIID, oPtr);
    // Kept without a reference of its own; the one just obtained goes to the caller.
    if (SUCCEEDED(hr))
      _valueAdapter = static_cast<QAXBaseUnknown*>(*oPtr);
    return hr;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

QAXIFepType* QAXFepParmBase::GetType() {
  Sync();
  QAXIFepType* type = _typeObject;
  // An instance literal has no fixed type: it follows the instance held now, and is null without
  // one. The local smart pointer gives up its reference on return, hence the AddRef for the
  // caller.
  if (_instanceLiteral) {
    QAXIType* instanceType = _instance ? _instance->Type() : nullptr;
    QAXIFepType_var fep(instanceType);
    if (instanceType)
      instanceType->Release();
    type = fep;
    if (type)
      type->AddRef();
    return type;
  }
  if (type)
    type->AddRef();
  return type;
}

QAXUnicodeString QAXFepParmBase::GetName() {
  Sync();
  return _name;
}

HRESULT QAXFepParmBase::SetName(const QAXUnicodeString& iName) {
  Sync();
  if (_name != iName) {
    _name = iName;
    Changed(Change::Name);
  }
  return S_OK;
}

QAXFep::Boolean QAXFepParmBase::UseOwnName() {
  Sync();
  return _ownName.IsEmpty() ? QAXFep::False : QAXFep::True;
}

QAXUnicodeString QAXFepParmBase::GetOwnName() {
  Sync();
  return _ownName;
}

void QAXFepParmBase::SetAlias(const QAXUnicodeString& iAlias) {
  Sync();
  if (_ownName != iAlias) {
    _ownName = iAlias;
    Changed(Change::OwnName);
  }
}

QAXUnicodeString QAXFepParmBase::GetAlias() {
  Sync();
  // GetName is virtual, so a document parameter falls back to its feature's name and not to _name.
  return _ownName.IsEmpty() ? GetName() : _ownName;
}

int QAXFepParmBase::IsSet() {
  Sync();
  return _value.IsUnknown() ? 0 : 1;
}

QAXUnicodeString QAXFepParmBase::Show() {
  Sync();
  return ValueText::Show(_type, _value, _displayUnit);
}

QAXIValue* QAXFepParmBase::GetValue() {
  Sync();
  void* value = nullptr;
  if (FAILED(QueryInterface(IID_QAXIValue, &value)))
    return nullptr;
  return static_cast<QAXIValue*>(value);
}

int QAXFepParmBase::ValueAsInteger() {
  Sync();
  return ValueReadings::AsInteger(_value);
}

double QAXFepParmBase::ValueAsReal() {
  Sync();
  return ValueReadings::AsReal(_value);
}

QAXFep::Boolean QAXFepParmBase::ValueAsBoolean() {
  Sync();
  return ValueReadings::AsBoolean(_value);
}

QAXUnicodeString QAXFepParmBase::ValueAsString() {
  Sync();
  // A string is returned as it is, without the formatting of Show. Unset and instance values give
  // an empty string; other kinds are shown in the display unit.
  if (_value.GetKind() == ValueKind::String)
    return _value.GetString();
  if (_value.IsUnknown() || _value.GetKind() == ValueKind::Instance)
    return QAXUnicodeString();
  return Show();
}

QAXFep::Boolean QAXFepParmBase::IsHidden() {
  Sync();
  return _hidden ? QAXFep::True : QAXFep::False;
}

void QAXFepParmBase::SetHidden(QAXFep::Boolean iHidden) {
  Sync();
  // The argument is reduced to a bool before comparing, so repeating the current state does not
  // call Changed.
  if (_hidden != (iHidden != QAXFep::False)) {
    _hidden = iHidden != QAXFep::False;
    Changed(Change::Hidden);
  }
}

QAXFep::Boolean QAXFepParmBase::GetUserFlag() {
  Sync();
  return _userFlag ? QAXFep::True : QAXFep::False;
}

void QAXFepParmBase::SetUserFlag(QAXFep::Boolean iFlag) {
  Sync();
  if (_userFlag != (iFlag != QAXFep::False)) {
    _userFlag = iFlag != QAXFep::False;
    Changed(Change::UserFlag);
  }
}

QAXIParmValuator_var QAXFepParmBase::GetValuator() {
  Sync();
  QAXIParmValuator_var valuator;
  // Answers the linked relation even when it is inactive; IsComputed is the test for one that is
  // driving.
  if (_valuator)
    valuator = _valuator->GetRelationObject();
  return valuator;
}

const QAXListValQAXUnicodeString& QAXFepParmBase::GetAuthorisedTexts() {
  Sync();
  return _authorisedTexts;
}

const QAXListVal<double>& QAXFepParmBase::GetAuthorisedReals() {
  Sync();
  return _authorisedReals;
}

// The texts and the reals are separate lists: setting one leaves the other alone. Changed is
// called without comparing.
HRESULT QAXFepParmBase::SetAuthorisedValues(const QAXListValQAXUnicodeString& iTexts) {
  Sync();
  _authorisedTexts = iTexts;
  Changed(Change::Authorised);
  return S_OK;
}

HRESULT QAXFepParmBase::SetAuthorisedValues(const QAXListVal<double>& iReals) {
  Sync();
  _authorisedReals = iReals;
  Changed(Change::Authorised);
  return S_OK;
}

HRESULT QAXFepParmBase::SetDisplayUnit(QAXIFepUnit* iUnit) {
  Sync();
  const Unit* unit = nullptr;
  if (iUnit) {
    unit = QAXFepUnit::UnitOf(iUnit);
    // A unit of another magnitude, or any unit on a type without magnitude, is refused before
    // anything changes.
    if (!unit || !_type.GetMagnitude() || &unit->GetMagnitude() != _type.GetMagnitude())
      return E_FAIL;
    // Choosing the storage unit and passing null both end as null, so switching between them is no
    // change.
    if (unit->IsStorageUnit())
      unit = nullptr;
  }
  if (_displayUnit != unit) {
    _displayUnit = unit;
    Changed(Change::DisplayUnit);
  }
  return S_OK;
}

QAXIFepUnit* QAXFepParmBase::GetDisplayUnit() {
  Sync();
  return _displayUnit ? QAXFepUnit::Handed(*_displayUnit) : nullptr;
}

void QAXFepParmBase::AddReader(DrivenRelation* iRelation) {
  Sync();
  // Tested after Sync, since loading may already have linked this relation. A relation that uses
  // the parameter twice is listed once. The list holds plain pointers, so a relation must be
  // removed before it is destroyed.
  if (iRelation && std::find(_readers.begin(), _readers.end(), iRelation) == _readers.end())
    _readers.push_back(iRelation);
}

// Does not Sync, so unlinking never triggers a load; a relation that is not listed is ignored.
void QAXFepParmBase::RemoveReader(DrivenRelation* iRelation) {
  _readers.erase(std::remove(_readers.begin(), _readers.end(), iRelation), _readers.end());
}

bool QAXFepParmBase::IsComputed() {
  Sync();
  return _valuator && _valuator->IsDriving();
}
