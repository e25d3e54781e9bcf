/*
 * Wraps the entries of the constant unit table as components, one per unit, made at the first
 * lookup and kept for the process. Conversion and formatting go straight to the table entry.
 * Interface queries lead from a unit to its magnitude component, and UnitOf leads from a component
 * back to the entry.
 */
#include "QAXFepUnit.h"

#include <vector>

#include "QAXFepMagnitudeType.h"
#include "QAXIFepMagnitude.h"
#include "QAXKnowledgeUnitTable.h"

using qax::knowledge::Unit;

QAXImplementClassWithoutCreation(QAXFepUnit, QAXMetaClass::Implementation, QAXBaseUnknown, nullptr,
                                 "Knowledge");

QAXFepUnit::~QAXFepUnit() = default;

QAXFepUnit* QAXFepUnit::For(const Unit& iUnit) {
  static const std::vector<QAXFepUnit*> units = [] {
    std::vector<QAXFepUnit*> made;
    for (const Unit& u : qax::knowledge::UnitTable::Units())
      made.push_back(new QAXFepUnit(u));
    return made;
  }();
  const std::size_t index = std::size_t(&iUnit - qax::knowledge::UnitTable::Units().data());
  return index < units.size() ? units[index] : nullptr;
}

QAXIFepUnit* QAXFepUnit::Handed(const Unit& iUnit) {
  QAXFepUnit* unit = For(iUnit);
  if (unit)
    unit->AddRef();
  return unit;
}

const Unit* QAXFepUnit::UnitOf(QAXBaseUnknown* iObject) {
  QAXBaseUnknown* impl = iObject ? iObject->GetImpl() : nullptr;
  // The cast below is valid because the implementation's class must be exactly this one.
  if (!impl || impl->GetMetaObject() != MetaObject())
    return nullptr;
  return static_cast<QAXFepUnit*>(impl)->_unit;
}

HRESULT QAXFepUnit::QueryInterface(const IID& iIID, void** oPtr) {
  // This class derives from its interface directly, so it answers that IID itself, with a new
  // reference; other IIDs go to the base.
  if (oPtr && iIID == IID_QAXIFepUnit) {
    AddRef();
    *oPtr = static_cast<QAXIFepUnit*>(this);
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

QAXUnicodeString QAXFepUnit::GetName() {
  return _unit->GetName();
}

QAXIFepMagnitude* QAXFepUnit::GetMagnitude() {
  QAXFepMagnitudeType* type = QAXFepMagnitudeType::For(_unit->GetMagnitude());
  void* magnitude = nullptr;
  // The reference taken by QueryInterface is the one the caller receives, so no AddRef follows.
  if (!type || FAILED(type->QueryInterface(IID_QAXIFepMagnitude, &magnitude)))
    return nullptr;
  return static_cast<QAXIFepMagnitude*>(magnitude);
}

double QAXFepUnit::ToStorage(double iValue) {
  return _unit->ToStorage(iValue);
}

double QAXFepUnit::FromStorage(double iStorageValue) {
  return _unit->FromStorage(iStorageValue);
}

void QAXFepUnit::Format(double iStorageValue, QAXUnicodeString& oText) {
  oText = _unit->Format(iStorageValue);
}
