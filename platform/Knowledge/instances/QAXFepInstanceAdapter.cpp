/*
 * Adds to the basic adapter the answers of an instance that has no children and computes no
 * parameter, mostly as fixed empty, null or failure results. RemoveChild is the exception: it
 * passes the work to the child's own LifeCycleObject.
 */
#include "QAXFepInstanceAdapter.h"

#include "LifeCycleObject.h"

QAXImplementClass(QAXFepInstanceAdapter, QAXMetaClass::DataExtension, QAXFepBasicAdapter, nullptr,
                  "Knowledge");

QAXFepInstanceAdapter::QAXFepInstanceAdapter() = default;
QAXFepInstanceAdapter::~QAXFepInstanceAdapter() = default;

HRESULT QAXFepInstanceAdapter::Append(const QAXISpecObject_var&) {
  return E_FAIL;
}

HRESULT QAXFepInstanceAdapter::RemoveChild(const QAXISpecObject_var& iChild) {
  // When no LifeCycleObject is obtained from the child, removal tests false and the caller gets
  // E_FAIL instead of a call through null.
  LifeCycleObject_var removal(static_cast<QAXISpecObject*>(iChild));
  return removal ? removal->remove(0) : E_FAIL;
}

void QAXFepInstanceAdapter::GetDirectChildren(const char*, QAXListValQAXISpecObject_var&) {}

void QAXFepInstanceAdapter::GetAllChildren(const char*, QAXListValQAXISpecObject_var&) {}

unsigned char QAXFepInstanceAdapter::AllowUserAppend() const {
  return 0;
}

QAXIContainer_var QAXFepInstanceAdapter::GetContainer() {
  return QAXIContainer_var();
}

HRESULT QAXFepInstanceAdapter::VisitChildren(QAXIVisitor*, int) {
  return S_OK;
}

QAXUnicodeString QAXFepInstanceAdapter::Show() {
  return QAXUnicodeString();
}

HRESULT QAXFepInstanceAdapter::AllowLinkRemoval(const QAXIFepParm_var&) {
  return E_FAIL;
}

HRESULT QAXFepInstanceAdapter::RemoveLink(const QAXIFepParm_var&) {
  return E_FAIL;
}

// Null makes InstanceBridge read this instance through GetValue.
qax::knowledge::InstanceAccess* QAXFepInstanceAdapter::GetKnowledgeAccess() {
  return nullptr;
}
