/*
 * Forwards the tree operations to a QAXGraph that is built with this container as its owner and
 * destroyed with it, and answers QAXImplViewer itself before turning to the base class.
 */
#include "QAXNavigContainer.h"

#include <cstring>

#include "QAXGraph.h"

QAXNavigContainer::QAXNavigContainer() : _graph(std::make_unique<QAXGraph>(this)) {}

QAXNavigContainer::~QAXNavigContainer() = default;

void QAXNavigContainer::AddRoot(QAXBaseUnknown* iObject) {
  _graph->AddRoot(iObject);
}

void QAXNavigContainer::GetAllRoots(QAXListValQAXBaseUnknown_var& ioRoots) {
  _graph->GetAllRoots(ioRoots);
}

void QAXNavigContainer::Clean() {
  ++_cleans;
  _graph->Clean();
}

void QAXNavigContainer::Refresh() {
  _graph->Refresh();
}

HRESULT QAXNavigContainer::QueryInterface(const IID& iIID, void** oPtr) {
  if (oPtr && iIID == IID_QAXImplViewer) {
    // The reference goes to the caller, who must release it; a null oPtr falls through to the
    // base.
    AddRef();
    *oPtr = static_cast<QAXImplViewer*>(this);
    return S_OK;
  }
  return QAXImplViewer::QueryInterface(iIID, oPtr);
}

int QAXNavigContainer::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXNavigContainer") == 0)
    return 1;
  return QAXImplViewer::IsAKindOf(iName);
}
