// The parameter and relation factories of a feature container in which "Literals.feat" is open:
// what they make are features of that catalog, members of the container, removable by
// LifeCycleObject and saved with the document. Instance literals are the exception: their values
// cannot be kept in a document, so they are volatile parameters. The container answers both
// factories (QAXFepContainerFactory), the opened catalog the parameter factory
// (QAXFepLiteralsCatalogFactory); both are TIE extensions over this class.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXFep.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXUnicodeString.h"

class QAXIDesignTable;
class QAXIFepParm;
class QAXIFepRelation;
class QAXIFepType;
class QAXIInstance;
class QAXIParmPublisher;
class QAXSpecContainer;

class QAXFepFeatureFactory : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  // QAXIFepParmFactory
  HRESULT InitStartUps();
  QAXIFepParm* CreateLiteral(QAXIFepType* iType, const QAXUnicodeString& iName);
  QAXIFepParm* CreateInteger(const QAXUnicodeString& iName, int iValue);
  QAXIFepParm* CreateReal(const QAXUnicodeString& iName, double iValue);
  QAXIFepParm* CreateBoolean(const QAXUnicodeString& iName, QAXFep::Boolean iValue);
  QAXIFepParm* CreateString(const QAXUnicodeString& iName, const QAXUnicodeString& iValue);
  QAXIFepParm* CreateInstanceLiteral(const QAXUnicodeString& iName, QAXIInstance* iInstance);

  // QAXIFepRelationFactory: inputs and outputs must be parameters of the container's document.
  QAXIFepRelation* CreateFormula(const QAXUnicodeString& iName, const QAXUnicodeString& iComment1,
                                 const QAXUnicodeString& iComment2, QAXIFepParm* iOutput,
                                 const QAXListValQAXBaseUnknown_var* iInputs,
                                 const QAXUnicodeString& iBody, QAXIParmPublisher* iPublisher,
                                 QAXFep::Boolean iActive);
  QAXBaseUnknown* CreateFunction(const QAXUnicodeString& iName, const QAXUnicodeString& iComment,
                                 const QAXUnicodeString& iSignature, const QAXUnicodeString& iBody);
  QAXIDesignTable* CreateDesignTable(const QAXUnicodeString& iName,
                                     const QAXUnicodeString& iComment,
                                     const QAXUnicodeString& iSourcePath, int iSheetCode,
                                     int iReserved);

  // 1 when "Literals.feat" is open in the container behind iObject (the dictionary's condition
  // for the container's factories).
  static int LiteralsAreOpen(QAXBaseUnknown* iObject);

protected:
  ~QAXFepFeatureFactory() override;
  // The feature container the factory makes its features in; null when none (dead).
  virtual QAXSpecContainer* Container();
};
