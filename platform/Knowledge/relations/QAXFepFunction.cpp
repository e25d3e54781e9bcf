/*
 * Makes functions kept in memory and answers their interfaces. Creation compiles the texts and
 * returns an object whether or not that succeeded, so callers learn the outcome from IsValid.
 * QueryInterface returns the object itself for the function interface and builds an adapter for
 * the expression, relation and life cycle interfaces. Removal marks the component dead, and
 * interface requests then go to the base class.
 */
#include "QAXFepFunction.h"

#include "LifeCycleObject.h"
#include "QAXIFepExpression.h"
#include "QAXIFepRelation.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QAXIFepExpression.h"
#include "TIE_QAXIFepRelation.h"

QAXImplementClassWithoutCreation(QAXFepFunction, QAXMetaClass::Implementation, QAXFepFunctionBase,
                                 nullptr, "Knowledge");
// Made on request by QueryInterface, without dictionary rows: the late type "QAXFunction" stays
// free for the entries of document functions.
QAXImplementTIE(QAXIFepExpression, QAXFepFunction, 7);
QAXImplementTIE(QAXIFepRelation, QAXFepFunction, 7);
QAXImplementTIE(LifeCycleObject, QAXFepFunction, 7);

QAXFepFunction* QAXFepFunction::Create(const QAXUnicodeString& iName,
                                       const QAXUnicodeString& iComment,
                                       const QAXUnicodeString& iSignature,
                                       const QAXUnicodeString& iBody) {
  auto* function = new QAXFepFunction;
  function->_name = iName;
  function->_comment = iComment;
  // The non-empty last argument names the function in the error manager; an empty one would keep a
  // failure silent.
  function->Compile(iSignature, iBody,
                    QAXUnicodeString("function \"") + iName + QAXUnicodeString("\""));
  return function;
}

QAXFepFunction::~QAXFepFunction() = default;

HRESULT QAXFepFunction::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  *oPtr = nullptr;
  if (IsNull())
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  if (iIID == IID_QAXIFepFunction) {
    AddRef();
    *oPtr = static_cast<QAXIFepFunction*>(this);
    return S_OK;
  }
  QAXBaseUnknown* adapter = nullptr;
  if (iIID == IID_QAXIFepExpression)
    adapter = CreateTIEQAXIFepExpressionQAXFepFunction(this, nullptr);
  else if (iIID == IID_QAXIFepRelation)
    adapter = CreateTIEQAXIFepRelationQAXFepFunction(this, nullptr);
  else if (iIID == IID_LifeCycleObject)
    adapter = CreateTIELifeCycleObjectQAXFepFunction(this, nullptr);
  else
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  *oPtr = adapter;
  return adapter ? S_OK : E_NOINTERFACE;
}

void QAXFepFunction::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXFunction");
}

HRESULT QAXFepFunction::remove(int) {
  if (IsNull())
    return E_FAIL;
  // A function is linked to no parameters, so there is nothing to undo before the dead mark;
  // Evaluate refuses from here on.
  QAXSetComponentDead(this);
  return S_OK;
}
