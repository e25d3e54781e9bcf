/*
 * Turns each relation a walk submits into a heap record at the end of the caller's list, so
 * records keep the order of submission.
 */
#include "QAXPevPntngAttrAccessListFiller.h"

#include "QAXListPtrQAXPevPntngAttrAccess.h"
#include "QAXPevPntngAttrAccess.h"
#include "QAXSysAssert.h"

QAXPevPntngAttrAccessListFiller::QAXPevPntngAttrAccessListFiller(
    QAXListPtrQAXPevPntngAttrAccess& ioListOfPntngAttrAccess)
    : _pListOfPntngAttrAccess(&ioListOfPntngAttrAccess) {}

QAXPevPntngAttrAccessListFiller::~QAXPevPntngAttrAccessListFiller() = default;

// A walk therefore never stops early on account of this visitor; only its end or a failure stops
// it.
bool QAXPevPntngAttrAccessListFiller::AcceptsMore() const {
  return true;
}

HRESULT QAXPevPntngAttrAccessListFiller::Submit(QAXISpecObject& iPointingSpecObj,
                                                QAXISpecAttrAccess& iAttrAccess,
                                                QAXISpecAttrKey& iAttrKey,
                                                QAXISpecObject& iPointedSpecObj) {
  QAXAssert(_pListOfPntngAttrAccess != NULL);
  // The record holds references of its own, so it stays usable after the walk drops its handles.
  _pListOfPntngAttrAccess->Append(
      new QAXPevPntngAttrAccess(iPointingSpecObj, iAttrAccess, iAttrKey, iPointedSpecObj));
  return S_OK;
}
