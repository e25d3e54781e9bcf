/*
 * Ties a dialog widget to the graph of a container, on which it keeps one reference from
 * construction to destruction. The graph points back to a single associated viewer, set here and
 * cleared here. Snapshot rows come straight from the graph, and a viewer without a container shows
 * none.
 */
#include "QAXNavigViewer.h"

#include <cstring>

#include "QAXGraph.h"
#include "QAXNavigContainer.h"

QAXNavigViewer::QAXNavigViewer(QAXDialog* iFather, const QAXString& iName, int iWidth, int iHeight,
                               QAXNavigContainer* iContainer)
    : QAXViewer(iFather, iName, 0, iWidth, iHeight), _container(iContainer) {
  if (!_container)
    return;
  _container->AddRef();
  // The first viewer keeps the association; a second one on the same container still shows the
  // graph without replacing it.
  if (QAXGraph* graph = _container->GetGraph(); graph && !graph->getAssociatedViewer())
    graph->SetAssociatedViewer(this);
}

QAXNavigViewer::~QAXNavigViewer() {
  if (!_container)
    return;
  // Done before Release, which may destroy the container and its graph. Another viewer's
  // association is left alone.
  if (QAXGraph* graph = _container->GetGraph(); graph && graph->getAssociatedViewer() == this)
    graph->SetAssociatedViewer(nullptr);
  _container->Release();
}

QAXGraph* QAXNavigViewer::GetGraph() const {
  return _container ? _container->GetGraph() : nullptr;
}

QAXNavigViewer* QAXNavigViewer::FindIn(QAXDialog* iDialog) {
  if (!iDialog)
    return nullptr;
  // The dialog itself is tested before its children, so an outer viewer wins over one nested in
  // it.
  if (auto* viewer = dynamic_cast<QAXNavigViewer*>(iDialog))
    return viewer;
  for (QAXDialog* child : iDialog->GetChildren())
    if (QAXNavigViewer* viewer = FindIn(child))
      return viewer;
  return nullptr;
}

int QAXNavigViewer::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXNavigViewer") == 0)
    return 1;
  return QAXViewer::IsAKindOf(iName);
}

void QAXNavigViewer::DescribeContents(std::string& ioLine) const {
  (void)ioLine; // the nodes are the rows
}

void QAXNavigViewer::DescribeRows(std::vector<std::string>& oLines) const {
  if (QAXGraph* graph = GetGraph())
    graph->Describe(oLines);
}
