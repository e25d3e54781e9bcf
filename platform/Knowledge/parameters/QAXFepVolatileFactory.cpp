/*
 * Makes parameters and relations that belong to no document, through one shared object. Parameters
 * of the basic types go through CreateLiteral, which turns the type object into a Type and makes
 * an unset parameter, and are then valuated. Formulas, functions and design tables are handed
 * straight to the Create method of their class. Clients reach the parameter side as the object
 * itself and the relation side through a TIE.
 */
#include "QAXFepVolatileFactory.h"

#include "QAXFepVolatileDesignTable.h"
#include "QAXFepFormula.h"
#include "QAXFepFunction.h"
#include "QAXFepVolatileParm.h"
#include "QAXIFepRelationFactory.h"
#include "QAXKnowledgeDictionaryTypes.h"
#include "QAXParmDictionary.h"
#include "TIE_QAXIFepRelationFactory.h"

using qax::knowledge::Type;

QAXImplementClassWithoutCreation(QAXFepVolatileFactory, QAXMetaClass::Implementation,
                                 QAXBaseUnknown, nullptr, "Knowledge");
QAXImplementTIE(QAXIFepRelationFactory, QAXFepVolatileFactory, 7);

QAXFepVolatileFactory::~QAXFepVolatileFactory() = default;

// Made at the first call, whose initialisation C++ guards against concurrent callers. The static
// pointer keeps the object for the life of the process, and callers get it without an added
// reference.
QAXFepVolatileFactory* QAXFepVolatileFactory::Get() {
  static QAXFepVolatileFactory* factory = new QAXFepVolatileFactory;
  return factory;
}

HRESULT QAXFepVolatileFactory::QueryInterface(const IID& iIID, void** oPtr) {
  if (oPtr && iIID == IID_QAXIFepParmFactory) {
    // The result counts as a reference of the caller, so it is added before the pointer is handed
    // out.
    AddRef();
    *oPtr = static_cast<QAXIFepParmFactory*>(this);
    return S_OK;
  }
  // The class does not derive from QAXIFepRelationFactory, so a cast would not do: a TIE object
  // answers for it. When none can be made the answer is E_NOINTERFACE.
  if (oPtr && iIID == IID_QAXIFepRelationFactory) {
    *oPtr = CreateTIEQAXIFepRelationFactoryQAXFepVolatileFactory(this, nullptr);
    return *oPtr ? S_OK : E_NOINTERFACE;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

HRESULT QAXFepVolatileFactory::InitStartUps() {
  return S_OK;
}

QAXIFepParm* QAXFepVolatileFactory::CreateLiteral(QAXIFepType* iType,
                                                  const QAXUnicodeString& iName) {
  // The parameter receives both forms of the type: the converted Type and the type object it came
  // from. A type object that cannot be converted gives null, and nothing is made.
  Type type;
  if (!qax::knowledge::TypeObjects::ToType(iType, type))
    return nullptr;
  return QAXFepVolatileParm::Create(type, iType, iName);
}

QAXIFepParm* QAXFepVolatileFactory::CreateInteger(const QAXUnicodeString& iName, int iValue) {
  QAXIFepParm* parm = CreateLiteral(QAXParmDictionary::IntegerType, iName);
  // The static type of the argument picks the Valuate overload: int here, double, QAXFep::Boolean
  // or text in the methods below. Changing a parameter type here can silently choose another
  // overload.
  parm->Valuate(iValue);
  return parm;
}

QAXIFepParm* QAXFepVolatileFactory::CreateReal(const QAXUnicodeString& iName, double iValue) {
  QAXIFepParm* parm = CreateLiteral(QAXParmDictionary::RealType, iName);
  parm->Valuate(iValue);
  return parm;
}

QAXIFepParm* QAXFepVolatileFactory::CreateBoolean(const QAXUnicodeString& iName,
                                                  QAXFep::Boolean iValue) {
  QAXIFepParm* parm = CreateLiteral(QAXParmDictionary::BooleanType, iName);
  parm->Valuate(iValue);
  return parm;
}

QAXIFepParm* QAXFepVolatileFactory::CreateString(const QAXUnicodeString& iName,
                                                 const QAXUnicodeString& iValue) {
  QAXIFepParm* parm = CreateLiteral(QAXParmDictionary::StringType, iName);
  parm->Valuate(iValue);
  return parm;
}

QAXIFepParm* QAXFepVolatileFactory::CreateInstanceLiteral(const QAXUnicodeString& iName,
                                                          QAXIInstance* iInstance) {
  return QAXFepVolatileParm::CreateInstanceLiteral(iName, iInstance);
}

// The publisher is left unnamed and ignored, so passing one does not attach the formula to it.
QAXIFepRelation* QAXFepVolatileFactory::CreateFormula(const QAXUnicodeString& iName,
                                                      const QAXUnicodeString& iComment1,
                                                      const QAXUnicodeString& iComment2,
                                                      QAXIFepParm* iOutput,
                                                      const QAXListValQAXBaseUnknown_var* iInputs,
                                                      const QAXUnicodeString& iBody,
                                                      QAXIParmPublisher*, QAXFep::Boolean iActive) {
  return QAXFepFormula::Create(iName, iComment1, iComment2, iOutput, iInputs, iBody, iActive);
}

QAXBaseUnknown* QAXFepVolatileFactory::CreateFunction(const QAXUnicodeString& iName,
                                                      const QAXUnicodeString& iComment,
                                                      const QAXUnicodeString& iSignature,
                                                      const QAXUnicodeString& iBody) {
  // The cast settles which base the caller receives: the QAXBaseUnknown of the QAXIFepFunction
  // interface.
  return static_cast<QAXIFepFunction*>(QAXFepFunction::Create(iName, iComment, iSignature, iBody));
}

// The last argument is ignored; the sheet code is passed on unchanged.
QAXIDesignTable* QAXFepVolatileFactory::CreateDesignTable(const QAXUnicodeString& iName,
                                                          const QAXUnicodeString& iComment,
                                                          const QAXUnicodeString& iSourcePath,
                                                          int iSheetCode, int) {
  return QAXFepVolatileDesignTable::Create(iName, iComment, iSourcePath, iSheetCode);
}
