/*
 * Makes parameters, formulas, functions and design tables in a feature container, by passing each
 * request to the extension class that builds that kind of feature. Apart from instance literals,
 * each creation first asks Container() for a live container and answers null without one.
 * Container() is virtual, so a subclass attached to another object changes only how the container
 * is found. The typed parameter methods all go through CreateLiteral and then valuate the result.
 */
#include "QAXFepFeatureFactory.h"

#include "QAXFepDesignTableExt.h"
#include "QAXFepFormulaExt.h"
#include "QAXFepFunctionExt.h"
#include "QAXFepLiteralExt.h"
#include "QAXFepVolatileParm.h"
#include "QAXParmDictionary.h"
#include "QAXSpecContainer.h"

QAXImplementClassWithoutCreation(QAXFepFeatureFactory, QAXMetaClass::CodeExtension, QAXBaseUnknown,
                                 nullptr, "Knowledge");

QAXFepFeatureFactory::~QAXFepFeatureFactory() = default;

// Runs as a dictionary condition, before any factory exists, so it is static and works from the
// object alone. A null object, an implementation that is not a container, and a dead container all
// answer 0.
int QAXFepFeatureFactory::LiteralsAreOpen(QAXBaseUnknown* iObject) {
  auto* container = dynamic_cast<QAXSpecContainer*>(iObject ? iObject->GetImpl() : nullptr);
  return container && !container->IsDead() ? container->HasCatalog("Literals.feat") : 0;
}

// Looked up again on each call and never cached, so a container that has died since the previous
// call is noticed.
QAXSpecContainer* QAXFepFeatureFactory::Container() {
  auto* container = dynamic_cast<QAXSpecContainer*>(GetImpl());
  return container && !container->IsDead() ? container : nullptr;
}

// Fails with E_FAIL both when there is no live container and when the catalog cannot be opened.
HRESULT QAXFepFeatureFactory::InitStartUps() {
  QAXSpecContainer* container = Container();
  return container && container->OpenCatalog("Literals.feat") ? S_OK : E_FAIL;
}

// The new parameter is unset, and its one reference passes to the caller.
QAXIFepParm* QAXFepFeatureFactory::CreateLiteral(QAXIFepType* iType,
                                                 const QAXUnicodeString& iName) {
  QAXSpecContainer* container = Container();
  return container ? QAXFepLiteralExt::Create(container, iType, iName) : nullptr;
}

// CreateLiteral leaves the parameter unset; Valuate then gives it iValue, which also writes the
// value to the feature. A null from CreateLiteral is passed on as it is. The real, boolean and
// string versions work the same way with their own type object.
QAXIFepParm* QAXFepFeatureFactory::CreateInteger(const QAXUnicodeString& iName, int iValue) {
  QAXIFepParm* parm = CreateLiteral(QAXParmDictionary::IntegerType, iName);
  if (parm)
    parm->Valuate(iValue);
  return parm;
}

QAXIFepParm* QAXFepFeatureFactory::CreateReal(const QAXUnicodeString& iName, double iValue) {
  QAXIFepParm* parm = CreateLiteral(QAXParmDictionary::RealType, iName);
  if (parm)
    parm->Valuate(iValue);
  return parm;
}

QAXIFepParm* QAXFepFeatureFactory::CreateBoolean(const QAXUnicodeString& iName,
                                                 QAXFep::Boolean iValue) {
  QAXIFepParm* parm = CreateLiteral(QAXParmDictionary::BooleanType, iName);
  if (parm)
    parm->Valuate(iValue);
  return parm;
}

QAXIFepParm* QAXFepFeatureFactory::CreateString(const QAXUnicodeString& iName,
                                                const QAXUnicodeString& iValue) {
  QAXIFepParm* parm = CreateLiteral(QAXParmDictionary::StringType, iName);
  if (parm)
    parm->Valuate(iValue);
  return parm;
}

// Needs no container: the parameter is volatile, so this works even when Container() would answer
// null.
QAXIFepParm* QAXFepFeatureFactory::CreateInstanceLiteral(const QAXUnicodeString& iName,
                                                         QAXIInstance* iInstance) {
  return QAXFepVolatileParm::CreateInstanceLiteral(iName, iInstance);
}

QAXIFepRelation* QAXFepFeatureFactory::CreateFormula(const QAXUnicodeString& iName,
                                                     const QAXUnicodeString& iComment1,
                                                     const QAXUnicodeString& iComment2,
                                                     QAXIFepParm* iOutput,
                                                     const QAXListValQAXBaseUnknown_var* iInputs,
                                                     const QAXUnicodeString& iBody,
                                                     QAXIParmPublisher*, QAXFep::Boolean iActive) {
  QAXSpecContainer* container = Container();
  return container ? QAXFepFormulaExt::Create(container, iName, iComment1, iComment2, iOutput,
                                              iInputs, iBody, iActive)
                   : nullptr;
}

QAXBaseUnknown* QAXFepFeatureFactory::CreateFunction(const QAXUnicodeString& iName,
                                                     const QAXUnicodeString& iComment,
                                                     const QAXUnicodeString& iSignature,
                                                     const QAXUnicodeString& iBody) {
  QAXSpecContainer* container = Container();
  return container ? QAXFepFunctionExt::Create(container, iName, iComment, iSignature, iBody)
                   : nullptr;
}

QAXIDesignTable* QAXFepFeatureFactory::CreateDesignTable(const QAXUnicodeString& iName,
                                                         const QAXUnicodeString&,
                                                         const QAXUnicodeString& iSourcePath,
                                                         int iSheetCode, int) {
  // Only the name, source path and sheet code reach the design table.
  QAXSpecContainer* container = Container();
  return container ? QAXFepDesignTableExt::Create(container, iName, iSourcePath, iSheetCode)
                   : nullptr;
}
