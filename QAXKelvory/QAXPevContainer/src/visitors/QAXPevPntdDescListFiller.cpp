/*
 * Turns each pointed feature of a walk into a description handle in the caller's list. The
 * interface request doubles as the type test, so its failure is returned before the list is
 * touched.
 */
#include "QAXPevPntdDescListFiller.h"

#include "QAXICatalogDescription.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXICatalogDescription_var.h"

QAXPevPntdDescListFiller::QAXPevPntdDescListFiller(
    QAXListValQAXICatalogDescription_var& ioListOfDesc)
    : _pListOfDesc(&ioListOfDesc) {}

QAXPevPntdDescListFiller::~QAXPevPntdDescListFiller() = default;

bool QAXPevPntdDescListFiller::AcceptsMore() const {
  return true;
}

HRESULT QAXPevPntdDescListFiller::Submit(QAXISpecObject&, QAXISpecAttrAccess&, QAXISpecAttrKey&,
                                         QAXISpecObject& iPointedSpecObj) {
  void* found = nullptr;
  HRESULT hr = iPointedSpecObj.QueryInterface(IID_QAXICatalogDescription, &found);
  if (FAILED(hr))
    return hr;
  QAXICatalogDescription* description = static_cast<QAXICatalogDescription*>(found);
  _pListOfDesc->Append(QAXICatalogDescription_var(description));
  // Gives back the reference QueryInterface added, only once the list's handle has been made from
  // the pointer.
  description->Release();
  return S_OK;
}
