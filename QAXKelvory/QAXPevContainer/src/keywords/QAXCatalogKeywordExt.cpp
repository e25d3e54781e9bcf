/*
 * Presents a parameter as a catalog keyword by forwarding each call to another interface of the
 * same object. Names come from the feature side, while type, unit, flags and valuator come from
 * the parameter side through ParameterOf. Nothing is cached, so each call sees the parameter's
 * current state.
 */
#include "QAXCatalogKeywordExt.h"

#include "QAXFepGlobalFunctions.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepParm.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXIParmValuator.h"
#include "QAXISpecObject.h"
#include "QAXKelvoryRegistration.h"
#include "QAXParmDictionary.h"

QAXKelvoryClass(QAXCatalogKeywordExt, 4, QAXICatalogKeyword, "Literal");
QAXImplementBOA(QAXICatalogKeyword, QAXCatalogKeywordExt);

namespace {
QAXIFepParm_var ParameterOf(QAXICatalogKeyword* iKeyword) {
  return QAXIFepParm_var(static_cast<QAXBaseUnknown*>(iKeyword));
}

// Any nonzero flag counts as true: 2 is stored as True and is read back by the getters as 1.
QAXFep::Boolean KnowledgeBoolean(unsigned char iFlag) {
  return iFlag ? QAXFep::True : QAXFep::False;
}

// The unit of a type that is no magnitude: the one named after the object the type relates to.
QAXIFepUnit* UnitOfRelatedObject(QAXIFepType& iType) {
  QAXIType* related = iType.GetRelatedObject();
  if (!related)
    return nullptr;
  QAXParmDictionary* dictionary = QAXFepGlobalFunctions::GetParmDictionary();
  QAXIFepUnit* unit = dictionary ? dictionary->FindUnit(related->GetName()) : nullptr;
  // The related object is needed only for its name, so its reference is released once the lookup
  // is done, found or not.
  related->Release();
  return unit;
}
} // namespace

QAXUnicodeString QAXCatalogKeywordExt::GetName() {
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(this));
  return feature->GetName();
}

// The reference obtained from the parameter passes to the caller, who must release it as GetUnit
// does.
QAXIFepType* QAXCatalogKeywordExt::GetType() {
  return ParameterOf(this)->GetType();
}

QAXIFepUnit* QAXCatalogKeywordExt::GetUnit() {
  QAXIFepParm_var parameter = ParameterOf(this);
  QAXIFepType* type = parameter->GetType();
  if (!type)
    return nullptr;
  QAXIFepUnit* unit = nullptr;
  // Whether the type is a magnitude is decided by asking it for that interface: a null handle
  // means it is not one.
  if (QAXIFepMagnitude_var magnitude(type); magnitude != NULL_var) {
    unit = parameter->GetDisplayUnit();
    if (!unit)
      unit = magnitude->GetUnit();
  } else {
    unit = UnitOfRelatedObject(*type);
  }
  // Both branches still use the type, so its reference is dropped only after the unit is found.
  type->Release();
  return unit;
}

unsigned char QAXCatalogKeywordExt::IsHidden() {
  return ParameterOf(this)->IsHidden() == QAXFep::True ? 1 : 0;
}

void QAXCatalogKeywordExt::SetHidden(unsigned char iHidden) {
  ParameterOf(this)->SetHidden(KnowledgeBoolean(iHidden));
}

unsigned char QAXCatalogKeywordExt::GetParameterFlag() {
  return ParameterOf(this)->GetUserFlag() == QAXFep::True ? 1 : 0;
}

void QAXCatalogKeywordExt::SetParameterFlag(unsigned char iFlag) {
  ParameterOf(this)->SetUserFlag(KnowledgeBoolean(iFlag));
}

QAXIParmValuator_var QAXCatalogKeywordExt::GetValuator() {
  QAXIFepParm_var parameter = ParameterOf(this);
  if (parameter == NULL_var)
    return NULL_var;
  return parameter->GetValuator();
}

// The parameter's own name is shown only while its UseOwnName switch is on; otherwise the feature
// name is used.
QAXUnicodeString QAXCatalogKeywordExt::GetDisplayName() {
  QAXIFepParm_var parameter = ParameterOf(this);
  if (parameter->UseOwnName() == QAXFep::True)
    return parameter->GetOwnName();
  return GetName();
}
