// The volatile factory of the dictionary: one object for the process, answering
// QAXIFepParmFactory (and QAXIFepRelationFactory). What it makes belongs to no document and dies
// at its last release.
#pragma once

#include "QAXIFepParmFactory.h"
#include "QAXListValQAXBaseUnknown_var.h"

// These types appear below only as pointers, so declaring them is enough; the source file includes
// what it needs of them.
class QAXIDesignTable;
class QAXIFepRelation;
class QAXIParmPublisher;

// Only the parameter interface is a base class. The relation methods are therefore plain members,
// which the TIE calls, and their signatures must stay in step with QAXIFepRelationFactory without
// an override to check them.
class QAXFepVolatileFactory final : public QAXIFepParmFactory {
  QAXDeclareClass;

public:
  // The factory, without reference.
  static QAXFepVolatileFactory* Get();

  // Overridden to answer the two factory interfaces; other identifiers go to QAXBaseUnknown.
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  HRESULT InitStartUps() override;
  QAXIFepParm* CreateLiteral(QAXIFepType* iType, const QAXUnicodeString& iName) override;
  QAXIFepParm* CreateInteger(const QAXUnicodeString& iName, int iValue) override;
  QAXIFepParm* CreateReal(const QAXUnicodeString& iName, double iValue) override;
  QAXIFepParm* CreateBoolean(const QAXUnicodeString& iName, QAXFep::Boolean iValue) override;
  QAXIFepParm* CreateString(const QAXUnicodeString& iName, const QAXUnicodeString& iValue) override;
  QAXIFepParm* CreateInstanceLiteral(const QAXUnicodeString& iName,
                                     QAXIInstance* iInstance) override;

  // QAXIFepRelationFactory
  QAXIFepRelation* CreateFormula(const QAXUnicodeString& iName, const QAXUnicodeString& iComment1,
                                 const QAXUnicodeString& iComment2, QAXIFepParm* iOutput,
                                 const QAXListValQAXBaseUnknown_var* iInputs,
                                 const QAXUnicodeString& iBody, QAXIParmPublisher* iPublisher,
                                 QAXFep::Boolean iActive);
  // Returned as QAXBaseUnknown, so the caller queries it for the interface it wants.
  QAXBaseUnknown* CreateFunction(const QAXUnicodeString& iName, const QAXUnicodeString& iComment,
                                 const QAXUnicodeString& iSignature, const QAXUnicodeString& iBody);
  QAXIDesignTable* CreateDesignTable(const QAXUnicodeString& iName,
                                     const QAXUnicodeString& iComment,
                                     const QAXUnicodeString& iSourcePath, int iSheetCode,
                                     int iReserved);

private:
  // Private, so that Get stays the only way to obtain the factory.
  QAXFepVolatileFactory() = default;
  // Private as well: outside code cannot delete the shared object or place one on the stack.
  ~QAXFepVolatileFactory() override;
};
