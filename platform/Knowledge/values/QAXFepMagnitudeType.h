// A magnitude of the unit table as a component: the type "Length", "Angle", ... that also
// answers QAXIFepMagnitude (a TIE on this class). One per magnitude, for the process.
#pragma once

#include "QAXFep.h"
#include "QAXFepTypeBase.h"
#include "QAXKnowledgeMagnitude.h"

class QAXIFepUnit;

class QAXFepMagnitudeType final : public QAXFepTypeBase {
  QAXDeclareClass;

public:
  // The component of that magnitude of the table, without reference.
  static QAXFepMagnitudeType* For(const qax::knowledge::Magnitude& iMagnitude);
  // By magnitude name (exact); null when none.
  static QAXFepMagnitudeType* Find(const QAXUnicodeString& iName);

  const qax::knowledge::Magnitude& GetMagnitude() const { return *_magnitude; }

  // QAXIFepMagnitude (GetName is the type's).
  QAXIFepUnit* GetUnit();
  QAXIFepUnit* GetMKSUnit();
  QAXIFepUnit* FindUnit(const QAXUnicodeString& iSymbol);
  QAXFep::Boolean ConvertText(const QAXUnicodeString& iText, double& oValue);

private:
  explicit QAXFepMagnitudeType(const qax::knowledge::Magnitude& iMagnitude);
  ~QAXFepMagnitudeType() override;

  const qax::knowledge::Magnitude* _magnitude;
};
