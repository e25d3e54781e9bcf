/*
 * Supplies neutral answers for an instance that valuates no parameter: an empty text and a refusal
 * of both link requests, each of which a derived extension can override.
 */
#include "QAXFepInstanceAdapter.h"

QAXImplementClass(QAXFepInstanceAdapter, QAXMetaClass::DataExtension, QAXFepBasicAdapter, nullptr,
                  "Knowledge");

QAXFepInstanceAdapter::QAXFepInstanceAdapter() = default;
QAXFepInstanceAdapter::~QAXFepInstanceAdapter() = default;

QAXUnicodeString QAXFepInstanceAdapter::Show() {
  return QAXUnicodeString();
}

HRESULT QAXFepInstanceAdapter::AllowLinkRemoval(const QAXIFepParm_var&) {
  return E_FAIL;
}

HRESULT QAXFepInstanceAdapter::RemoveLink(const QAXIFepParm_var&) {
  return E_FAIL;
}
