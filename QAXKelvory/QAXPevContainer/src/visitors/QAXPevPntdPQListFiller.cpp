/*
 * Turns each pointed feature of a walk into a persistent-query handle in the caller's list. A
 * feature without that interface fails the request, and the failure is returned with the list
 * unchanged.
 */
#include "QAXPevPntdPQListFiller.h"

#include "QAXICatalogPersistentQuery.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"

QAXPevPntdPQListFiller::QAXPevPntdPQListFiller(QAXListValQAXICatalogPersistentQuery_var& ioListOfPQ)
    : _pListOfPQ(&ioListOfPQ) {}

QAXPevPntdPQListFiller::~QAXPevPntdPQListFiller() = default;

bool QAXPevPntdPQListFiller::AcceptsMore() const {
  return true;
}

HRESULT QAXPevPntdPQListFiller::Submit(QAXISpecObject&, QAXISpecAttrAccess&, QAXISpecAttrKey&,
                                       QAXISpecObject& iPointedSpecObj) {
  void* found = nullptr;
  HRESULT hr = iPointedSpecObj.QueryInterface(IID_QAXICatalogPersistentQuery, &found);
  if (FAILED(hr))
    return hr;
  QAXICatalogPersistentQuery* query = static_cast<QAXICatalogPersistentQuery*>(found);
  _pListOfPQ->Append(QAXICatalogPersistentQuery_var(query));
  // Balances the reference added by QueryInterface, after the list's handle has been made from the
  // pointer.
  query->Release();
  return S_OK;
}
