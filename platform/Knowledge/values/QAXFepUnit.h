// A unit of the unit table as a component, one per unit, for the process.
#pragma once

#include "QAXIFepUnit.h"
#include "QAXKnowledgeUnit.h"

class QAXFepUnit final : public QAXIFepUnit {
  QAXDeclareClass;

public:
  // The component of that unit of the table, without reference.
  static QAXFepUnit* For(const qax::knowledge::Unit& iUnit);
  // The same with one reference for the caller.
  static QAXIFepUnit* Handed(const qax::knowledge::Unit& iUnit);
  // The unit behind any interface pointer of a unit component; null for other objects.
  static const qax::knowledge::Unit* UnitOf(QAXBaseUnknown* iObject);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  QAXUnicodeString GetName() override;
  QAXIFepMagnitude* GetMagnitude() override;
  double ToStorage(double iValue) override;
  double FromStorage(double iStorageValue) override;
  void Format(double iStorageValue, QAXUnicodeString& oText) override;

  const qax::knowledge::Unit& GetUnit() const { return *_unit; }

private:
  explicit QAXFepUnit(const qax::knowledge::Unit& iUnit) : _unit(&iUnit) {}
  ~QAXFepUnit() override;

  const qax::knowledge::Unit* _unit;
};
