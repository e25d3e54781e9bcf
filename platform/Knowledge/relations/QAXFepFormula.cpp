/*
 * Makes formulas kept in memory and answers their interfaces. Creation runs in stages: it finds
 * the parameters, compiles the body, and links the two once both steps have succeeded, so a
 * refused request has linked no parameter. QueryInterface returns the object itself for the
 * relation interface and builds an adapter around it for the valuator and life cycle interfaces.
 * Removal unlinks the parameters and then marks the component dead, after which interface requests
 * go to the base class.
 */
#include "QAXFepFormula.h"

#include "LifeCycleObject.h"
#include "QAXIParmValuator.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QAXIParmValuator.h"

QAXImplementClassWithoutCreation(QAXFepFormula, QAXMetaClass::Implementation, QAXFepFormulaBase,
                                 nullptr, "Knowledge");
// Made on request by QueryInterface, without dictionary rows: the late type "QAXFormula" stays
// free for the entries of document formulas.
QAXImplementTIE(QAXIParmValuator, QAXFepFormula, 7);
QAXImplementTIE(LifeCycleObject, QAXFepFormula, 7);

QAXFepFormula* QAXFepFormula::Create(const QAXUnicodeString& iName,
                                     const QAXUnicodeString& iComment1,
                                     const QAXUnicodeString& iComment2, QAXIFepParm* iOutput,
                                     const QAXListValQAXBaseUnknown_var* iInputs,
                                     const QAXUnicodeString& iBody, QAXFep::Boolean iActive) {
  QAXFepParmBase* output = nullptr;
  std::vector<QAXFepParmBase*> inputs;
  if (!FindParameters(iOutput, iInputs, output, inputs))
    return nullptr;
  qax::knowledge::Formula compiled = Compile(iName, iBody, *output, inputs);
  if (!compiled.IsValid())
    return nullptr;
  auto* formula = new QAXFepFormula;
  formula->_name = iName;
  formula->_comment1 = iComment1;
  formula->_comment2 = iComment2;
  // Activation may fail inside Link, for instance on a cycle; the caller still gets the formula,
  // linked but inactive.
  formula->Link(std::move(compiled), output, inputs, iActive != QAXFep::False);
  return formula;
}

QAXFepFormula::~QAXFepFormula() = default;

HRESULT QAXFepFormula::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  *oPtr = nullptr;
  if (IsNull())
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  if (iIID == IID_QAXIFepRelation) {
    AddRef();
    *oPtr = static_cast<QAXIFepRelation*>(this);
    return S_OK;
  }
  QAXBaseUnknown* adapter = nullptr;
  if (iIID == IID_QAXIParmValuator)
    adapter = CreateTIEQAXIParmValuatorQAXFepFormula(this, nullptr);
  else if (iIID == IID_LifeCycleObject)
    adapter = CreateTIELifeCycleObjectQAXFepFormula(this, nullptr);
  else
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  *oPtr = adapter;
  return adapter ? S_OK : E_NOINTERFACE;
}

void QAXFepFormula::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXFormula");
}

HRESULT QAXFepFormula::remove(int) {
  if (IsNull())
    return E_FAIL;
  // Detach comes before the dead mark so that the output is free for another valuator at once,
  // even while callers still hold references to this object.
  Detach();
  QAXSetComponentDead(this);
  return S_OK;
}
