// The volatile factory of the dictionary: one object for the process, answering
// QAXIFepParmFactory (and QAXIFepRelationFactory). What it makes belongs to no document and dies
// at its last release.
#pragma once

#include "QAXIFepParmFactory.h"

class QAXFepVolatileFactory final : public QAXIFepParmFactory {
  QAXDeclareClass;

public:
  // The factory, without reference.
  static QAXFepVolatileFactory* Get();

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  HRESULT InitStartUps() override;
  QAXIFepParm* CreateLiteral(QAXIFepType* iType, const QAXUnicodeString& iName) override;
  QAXIFepParm* CreateInteger(const QAXUnicodeString& iName, int iValue) override;
  QAXIFepParm* CreateReal(const QAXUnicodeString& iName, double iValue) override;
  QAXIFepParm* CreateBoolean(const QAXUnicodeString& iName, QAXFep::Boolean iValue) override;
  QAXIFepParm* CreateString(const QAXUnicodeString& iName, const QAXUnicodeString& iValue) override;
  QAXIFepParm* CreateInstanceLiteral(const QAXUnicodeString& iName,
                                     QAXIInstance* iInstance) override;

private:
  QAXFepVolatileFactory() = default;
  ~QAXFepVolatileFactory() override;
};
