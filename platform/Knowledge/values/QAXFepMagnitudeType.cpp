/*
 * Gives each magnitude of the constant unit table one component, made together with the others at
 * the first lookup and kept for the process. The getters pass their questions to the table entry
 * behind the component. Units found there go out as shared QAXFepUnit components, with a reference
 * taken for the caller.
 */
#include "QAXFepMagnitudeType.h"

#include <vector>

#include "QAXDictionaryMacros.h"
#include "QAXFepUnit.h"
#include "TIE_QAXIFepMagnitude.h"

using qax::knowledge::Magnitude;

QAXImplementClassWithoutCreation(QAXFepMagnitudeType, QAXMetaClass::Implementation, QAXFepTypeBase,
                                 nullptr, "Knowledge");
QAXImplementTIE(QAXIFepMagnitude, QAXFepMagnitudeType, 7);
QAXDictionaryRow(QAXFepMagnitudeType, QAXIFepMagnitude, TIE, nullptr);

QAXFepMagnitudeType::QAXFepMagnitudeType(const Magnitude& iMagnitude)
    : QAXFepTypeBase(qax::knowledge::Type::OfMagnitude(iMagnitude), iMagnitude.GetName()),
      _magnitude(&iMagnitude) {}

QAXFepMagnitudeType::~QAXFepMagnitudeType() = default;

QAXFepMagnitudeType* QAXFepMagnitudeType::For(const Magnitude& iMagnitude) {
  static const std::vector<QAXFepMagnitudeType*> types = [] {
    std::vector<QAXFepMagnitudeType*> made;
    for (const Magnitude& m : Magnitude::All())
      made.push_back(new QAXFepMagnitudeType(m));
    return made;
  }();
  // The index is the entry's distance from the table start, so iMagnitude must be the table's own
  // element and not a copy: Angle, the second entry, gives 1. A negative distance becomes a huge
  // unsigned number, which the bound turns into null.
  const std::size_t index = std::size_t(&iMagnitude - Magnitude::All().data());
  return index < types.size() ? types[index] : nullptr;
}

QAXFepMagnitudeType* QAXFepMagnitudeType::Find(const QAXUnicodeString& iName) {
  const Magnitude* m = Magnitude::Find(iName);
  return m ? For(*m) : nullptr;
}

QAXIFepUnit* QAXFepMagnitudeType::GetUnit() {
  return QAXFepUnit::Handed(_magnitude->GetStorageUnit());
}

QAXIFepUnit* QAXFepMagnitudeType::GetMKSUnit() {
  return GetUnit();
}

QAXIFepUnit* QAXFepMagnitudeType::FindUnit(const QAXUnicodeString& iSymbol) {
  const qax::knowledge::Unit* unit = _magnitude->FindUnit(iSymbol);
  return unit ? QAXFepUnit::Handed(*unit) : nullptr;
}

QAXFep::Boolean QAXFepMagnitudeType::ConvertText(const QAXUnicodeString& iText, double& oValue) {
  return _magnitude->ConvertText(iText, oValue);
}
