/*
 * Walks from a tree node through its owner, graph and viewer to the editor of the enclosing
 * window, and compares an object with that editor's active one. A missing step ends the walk with
 * null or 0, so callers can pass a null result on unchecked.
 */
#include "QAXCatalogNodeLook.h"

#include "QAXFrmEditor.h"
#include "QAXFrmWindow.h"
#include "QAXGraph.h"
#include "QAXIGraphNode.h"
#include "QAXImplViewer.h"
#include "QAXPathElement.h"
#include "QAXViewer.h"

namespace qax::kelvory::nodes {

QAXViewer* ViewerOf(QAXIGraphNode* iNode) {
  if (!iNode)
    return nullptr;
  QAXBaseUnknown* owner = iNode->GetObject();
  if (!owner)
    return nullptr;
  QAXImplViewer_var impl(owner);
  owner->Release();
  QAXGraph* graph = !!impl ? impl->GetGraph() : nullptr;
  return graph ? graph->getAssociatedViewer() : nullptr;
}

QAXFrmEditor* WindowEditorOf(QAXIGraphNode* iNode) {
  QAXViewer* viewer = ViewerOf(iNode);
  QAXDialog* window = viewer ? viewer->GetFatherWindow() : nullptr;
  if (!window || !window->IsAKindOf("QAXFrmWindow"))
    return nullptr;
  auto* frameWindow = dynamic_cast<QAXFrmWindow*>(window);
  return frameWindow ? frameWindow->GetEditor() : nullptr;
}

int IsUIActive(QAXBaseUnknown* iObject, QAXFrmEditor* iEditor) {
  if (!iObject || !iEditor)
    return 0;
  QAXPathElement* active = iEditor->GetUIActiveObject();
  if (!active)
    return 0;
  // The walk runs on a copy, so active can be released first; after InitToLeafElement the first
  // NextFatherElement gives the leaf itself.
  QAXPathElement walk(*active);
  active->Release();
  walk.InitToLeafElement();
  QAXBaseUnknown* leaf = walk.NextFatherElement();
  // GetImpl on both sides, because two interface pointers to one object may differ.
  return leaf && leaf->GetImpl() == iObject->GetImpl() ? 1 : 0;
}

} // namespace qax::kelvory::nodes
