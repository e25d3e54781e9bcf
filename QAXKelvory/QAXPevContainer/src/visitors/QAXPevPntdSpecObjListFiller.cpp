/*
 * Gathers the pointed features of a walk as they come and ignores the pointing side of the
 * relation. No other interface is requested, so unlike a typed filler it has no failure to return
 * to the walk.
 */
#include "QAXPevPntdSpecObjListFiller.h"

#include "QAXISpecObject.h"
#include "QAXListValQAXISpecObject_var.h"
#include "QAXSysAssert.h"

QAXPevPntdSpecObjListFiller::QAXPevPntdSpecObjListFiller(
    QAXListValQAXISpecObject_var& ioListOfSpecObj)
    : _pListOfSpecObj(&ioListOfSpecObj) {}

QAXPevPntdSpecObjListFiller::~QAXPevPntdSpecObjListFiller() = default;

bool QAXPevPntdSpecObjListFiller::AcceptsMore() const {
  return true;
}

HRESULT QAXPevPntdSpecObjListFiller::Submit(QAXISpecObject&, QAXISpecAttrAccess&, QAXISpecAttrKey&,
                                            QAXISpecObject& iPointedSpecObj) {
  QAXAssert(_pListOfSpecObj != NULL);
  _pListOfSpecObj->Append(QAXISpecObject_var(&iPointedSpecObj));
  return S_OK;
}
