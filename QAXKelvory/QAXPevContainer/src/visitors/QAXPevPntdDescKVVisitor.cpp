/*
 * Chains two walks: each description submitted by the outer one starts an inner walk over its
 * keyword values, which feeds the wrapped visitor directly. A failure of the inner walk is
 * returned and so ends the outer one.
 */
#include "QAXPevPntdDescKVVisitor.h"

#include "QAXICatalogDescription.h"
#include "QAXISpecObject.h"
#include "QAXPevPrivateServices.h"
#include "QAXSysAssert.h"

QAXPevPntdDescKVVisitor::QAXPevPntdDescKVVisitor(QAXPevPntdSpecObjVisitor& iVisitor)
    : _pVisitor(&iVisitor) {}

QAXPevPntdDescKVVisitor::~QAXPevPntdDescKVVisitor() = default;

bool QAXPevPntdDescKVVisitor::AcceptsMore() const {
  return _pVisitor->AcceptsMore();
}

HRESULT QAXPevPntdDescKVVisitor::Submit(QAXISpecObject&, QAXISpecAttrAccess&, QAXISpecAttrKey&,
                                        QAXISpecObject& iPointedSpecObj) {
  // Asked again here so that a visitor that is already full starts no further keyword-value walk.
  if (!_pVisitor->AcceptsMore())
    return S_OK;
  QAXICatalogDescription_var HDesc(&iPointedSpecObj);
  if (!QAXCheck(!!HDesc))
    return S_OK;
  return QAXPevPrivateServices::GetDescKeywordsValues(*HDesc, *_pVisitor);
}
