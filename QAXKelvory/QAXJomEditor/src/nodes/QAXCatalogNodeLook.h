// What the node extensions of the catalog share: from a tree node to the viewer that shows its
// tree and the editor of that viewer's window, and the UI-active test.
#pragma once

class QAXBaseUnknown;
class QAXFrmEditor;
class QAXIGraphNode;
class QAXViewer;

namespace qax::kelvory::nodes {

// The viewer showing the node's tree: the owner's QAXImplViewer, its graph, the graph's
// associated viewer; null when a step is missing.
QAXViewer* ViewerOf(QAXIGraphNode* iNode);
// The editor of the window holding that viewer when the window is a QAXFrmWindow; else null.
QAXFrmEditor* WindowEditorOf(QAXIGraphNode* iNode);
// 1 when iObject is the leaf of the editor's UI-active path (the same object); 0 otherwise, and
// without object, editor or path.
int IsUIActive(QAXBaseUnknown* iObject, QAXFrmEditor* iEditor);

} // namespace qax::kelvory::nodes
