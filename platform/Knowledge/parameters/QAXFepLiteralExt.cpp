/*
 * Keeps a parameter's state in step with the attributes of its "Literal" feature. Create makes the
 * feature and records its type name; the first use then runs Load, which fills the inherited
 * fields from the attributes and wakes the formulas pointing at the feature. Later changes made
 * through the base class arrive in Changed, which writes back just the attribute concerned. Load
 * and Changed must agree on attribute names and on how an absent attribute is read.
 */
#include "QAXFepLiteralExt.h"

#include "QAXDictionaryMacros.h"
#include "QAXFepUnit.h"
#include "QAXIAlias.h"
#include "QAXIFepRelation.h"
#include "QAXISpecAttrAccess.h"
#include "QAXKnowledgeDictionaryTypes.h"
#include "QAXKnowledgeFeatureRecord.h"
#include "QAXKnowledgeUnit.h"
#include "QAXOsmSUHandler.h"
#include "TIE_QAXIAlias.h"
#include "TIE_QAXIValue.h"

using namespace qax::knowledge;

QAXImplementClass(QAXFepLiteralExt, QAXMetaClass::BOAExtension, QAXFepParmBase, "Literal",
                  "Knowledge");
QAXImplementBOA(QAXIFepParm, QAXFepLiteralExt);
QAXImplementTIE(QAXIValue, QAXFepLiteralExt, 7);
QAXImplementTIE(QAXIAlias, QAXFepLiteralExt, 7);
QAXDictionaryRow(QAXFepLiteralExt, QAXIFepParm, BOA, nullptr);
QAXDictionaryRow(QAXFepLiteralExt, QAXIValue, TIE, nullptr);
QAXDictionaryRow(QAXFepLiteralExt, QAXIAlias, TIE, nullptr);

namespace {
// Only the side effect matters: registering at load time lets QAXFepParmBase::From recognise this
// class.
[[maybe_unused]] const bool registered = QAXFepParmBase::RegisterClass(typeid(QAXFepLiteralExt));

// The attribute holding a value of that type; null for types whose values are not kept.
const char* ValueAttribute(const Type& iType) {
  switch (iType.GetKind()) {
  case TypeKind::Integer:
    return "IntValue";
  // Reals and magnitudes share one attribute; "TypeName" tells them apart again on loading.
  case TypeKind::Real:
  case TypeKind::Magnitude:
    return "RealValue";
  case TypeKind::Boolean:
    return "BoolValue";
  case TypeKind::String:
    return "StrValue";
  default:
    return nullptr;
  }
}
} // namespace

// Void is a placeholder until Load finds the real type. Without SetUnloaded the base would count
// the object as loaded and Sync would never call Load.
QAXFepLiteralExt::QAXFepLiteralExt() : QAXFepParmBase(Type::Void(), nullptr, QAXUnicodeString()) {
  SetUnloaded();
}

QAXFepLiteralExt::~QAXFepLiteralExt() = default;

QAXIFepParm* QAXFepLiteralExt::Create(QAXBaseUnknown* iContainer, QAXIFepType* iType,
                                      const QAXUnicodeString& iName) {
  Type type;
  if (!TypeObjects::ToType(iType, type))
    return nullptr;
  QAXOsmSUHandler handler("Literal", "", "Literals.feat", 1);
  QAXISpecObject_var feature;
  if (FAILED(handler.Instanciate(feature, iContainer, iName)) || !feature)
    return nullptr;
  // The type name must be written before the parameter is first used: Load runs only once, so a
  // name written later would not be picked up.
  FeatureRecord(feature).SetString("TypeName", type.GetName());
  void* parm = nullptr;
  // The reference obtained here is the one handed to the caller.
  if (FAILED(feature->QueryInterface(IID_QAXIFepParm, &parm)))
    return nullptr;
  return static_cast<QAXIFepParm*>(parm);
}

QAXUnicodeString QAXFepLiteralExt::GetName() {
  QAXISpecObject_var feature(GetImpl());
  return feature ? feature->GetName() : QAXUnicodeString();
}

HRESULT QAXFepLiteralExt::SetName(const QAXUnicodeString&) {
  return E_FAIL;
}

// Fills the fields directly instead of through the setters, so Changed is not called and nothing
// is written back. Sync marks the object loaded before calling this, so calls that come back into
// the parameter meanwhile do not load again.
void QAXFepLiteralExt::Load() {
  FeatureRecord record(GetImpl());
  if (!record.IsValid())
    return;
  Type type;
  // With an unknown type name the type stays Void, which has no value attribute, so no value is
  // read.
  if (DictionaryTypes::Get().FindType(record.GetString("TypeName"), type)) {
    _type = type;
    _typeObject = TypeObjects::For(type);
  }
  // An attribute that is not set leaves _value untouched, so an unset parameter comes back unset.
  if (const char* attribute = ValueAttribute(_type); attribute && record.IsSet(attribute)) {
    switch (_type.GetKind()) {
    case TypeKind::Integer:
      _value.SetInteger(record.GetInteger(attribute));
      break;
    case TypeKind::Boolean:
      _value.SetBoolean(record.GetBoolean(attribute));
      break;
    case TypeKind::String:
      _value.SetString(record.GetString(attribute));
      break;
    // Real and Magnitude arrive here, the two kinds kept in "RealValue".
    default:
      _value.SetReal(record.GetReal(attribute));
      break;
    }
  }
  _hidden = record.GetBoolean("Hidden");
  _userFlag = record.GetBoolean("UserFlag");
  _ownName = record.GetString("OwnName");
  // A unit is taken only if it measures this type's magnitude, compared by address. The storage
  // unit is represented by null, as in SetDisplayUnit.
  if (const Unit* unit = Unit::Find(record.GetString("DisplayUnit"));
      unit && _type.GetMagnitude() == &unit->GetMagnitude() && !unit->IsStorageUnit())
    _displayUnit = unit;
  _authorisedTexts = record.GetStrings("AuthorisedTexts");
  _authorisedReals = record.GetReals("AuthorisedReals");
  // Comes last because the formulas woken here may ask for the type and value, which must already
  // be in place.
  LoadRelations("Inputs");
  LoadRelations("Output");
}

void QAXFepLiteralExt::LoadRelations(const char* iAttribute) {
  QAXISpecAttrAccess_var access(GetImpl());
  QAXListValQAXBaseUnknown_var* pointing =
      access ? access->ListPointingObjects(IID_QAXIFepRelation, iAttribute) : nullptr;
  if (!pointing)
    return;
  // Asking a formula anything links it to its parameters.
  for (const QAXBaseUnknown_var& relation : *pointing)
    if (QAXIFepRelation_var r = relation; r)
      r->IsActive();
  // The list belongs to this method once returned, so it is deleted here.
  delete pointing;
}

void QAXFepLiteralExt::Changed(Change iWhat) {
  FeatureRecord record(GetImpl());
  if (!record.IsValid() || IsNull())
    return;
  switch (iWhat) {
  case Change::Value: {
    const char* attribute = ValueAttribute(_type);
    if (!attribute)
      return;
    // The attribute follows the type but the setter follows the value's kind, so an unset value
    // reaches the default branch and removes the attribute; Load then finds nothing to read.
    switch (_value.GetKind()) {
    case ValueKind::Integer:
      record.SetInteger(attribute, _value.GetInteger());
      break;
    case ValueKind::Real:
      record.SetReal(attribute, _value.GetReal());
      break;
    case ValueKind::Boolean:
      record.SetBoolean(attribute, _value.GetBoolean());
      break;
    case ValueKind::String:
      record.SetString(attribute, _value.GetString());
      break;
    default:
      record.Unset(attribute);
      break;
    }
    return;
  }
  // Nothing to store: SetName refuses here and the name is the feature's own.
  case Change::Name:
    return;
  case Change::OwnName:
    record.SetString("OwnName", _ownName);
    return;
  case Change::Hidden:
    record.SetBoolean("Hidden", _hidden);
    return;
  case Change::UserFlag:
    record.SetBoolean("UserFlag", _userFlag);
    return;
  case Change::DisplayUnit:
    // Null means the storage unit, recorded by the absence of the attribute.
    if (_displayUnit)
      record.SetString("DisplayUnit", _displayUnit->GetName());
    else
      record.Unset("DisplayUnit");
    return;
  case Change::Authorised:
    record.SetStrings("AuthorisedTexts", _authorisedTexts);
    record.SetReals("AuthorisedReals", _authorisedReals);
    return;
  }
}
