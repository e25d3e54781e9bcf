// A navigation tree: its roots, one instance per node, its controller and the viewer that shows
// it. Each node stands for one object; its children are the objects of the object's
// QAXINavigateObject::GetChildren, in order (two children that are the same object give two
// nodes), asked when the node is expanded and again when it is rebuilt. The label is the first
// identificator, else the object's alias, else its late type. An object already on the node's
// path from the root is shown as a leaf whose children are never asked, so a cycle of objects
// gives a finite tree.
//
// A node is a component of late type "<object's late type>_node" that answers QAXIGraphNode; its
// other late types are those of the object's chain with "_node", then "QAXDefault_node", on
// which the platform's own node extension (QAXNodeExtension) answers. The tree calls UpdateElem
// of the node's QAXINavigModify when the node is made and at each rebuild.
//
// Nodes down to the controller's depth are made at once; deeper ones when expanded. A refresh
// rebuilds every node from the roots, keeping what the user expanded, collapsed and selected (by
// label path); a depth change rebuilds to that depth and forgets the user's expansions.
// Rebuilding while a rebuild runs is done once it ends. Redraw requests (QAXRedrawEventLog) of
// an object rebuild its nodes: Redraw, RedrawHierarchy, RedrawChildren and RedrawFather ask the
// children again; RedrawNode and RedrawLabel update the node only; RedrawAll refreshes the tree.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXBaseUnknown;
class QAXListValQAXBaseUnknown_var;
class QAXNavigController;
class QAXNavigInstance;
class QAXPathElement;
class QAXViewer;

// The label of an object in a tree: the first text of its QAXINavigateObject identificators, else
// its alias, else its late type.
QAXUnicodeString QAXNavigLabelOf(QAXBaseUnknown* iObject);

class QAXGraph {
public:
  // iOwner: the object that holds the tree (its container), observed.
  explicit QAXGraph(QAXBaseUnknown* iOwner);
  ~QAXGraph();
  QAXGraph(const QAXGraph&) = delete;
  QAXGraph& operator=(const QAXGraph&) = delete;

  QAXBaseUnknown* GetOwner() const { return _owner; }
  QAXNavigController* GetController() const { return _controller.get(); }

  // The viewer that shows the tree, observed; null when none.
  QAXViewer* getAssociatedViewer() const { return _viewer; }
  void SetAssociatedViewer(QAXViewer* iViewer) { _viewer = iViewer; }
  // The tree's viewpoint anchoring (stored).
  void setAnchoredViewpoint(int iAnchored) { _anchored = iAnchored; }
  int GetAnchoredViewpoint() const { return _anchored; }

  // A new root, built to the controller's depth. Null adds nothing.
  void AddRoot(QAXBaseUnknown* iObject);
  // Appends the roots' objects, in order.
  void GetAllRoots(QAXListValQAXBaseUnknown_var& ioRoots) const;
  std::vector<QAXNavigInstance*> GetRoots() const;
  // Removes every root and node.
  void Clean();
  // Rebuilds every node (see above).
  void Refresh();
  // The controller calls it when its depth changed.
  void DepthChanged();

  // 1 while nodes are being built or rebuilt.
  int IsLocked() const { return _locks > 0 ? 1 : 0; }
  // How often the tree was rebuilt from its roots (tests).
  int GetRebuildCount() const { return _rebuilds; }

  // The node of that label path (labels from a root, separated by "/"); null when none.
  QAXNavigInstance* Find(const std::string& iLabelPath) const;
  // The nodes of that object (compared by implementation), depth first.
  std::vector<QAXNavigInstance*> FindNodesOf(QAXBaseUnknown* iObject) const;
  // A new path (one reference) of the objects from the node's root down to the node.
  QAXPathElement* MakePath(const QAXNavigInstance* iNode) const;

  // The user's actions (the driver's). Each answers E_FAIL, changing nothing, when it does not
  // apply: an expansion of a cycle leaf; an activation while the tree is locked.
  // Expand: children made and shown, then ProcessAfterExpand. Collapse: children dropped.
  HRESULT Expand(QAXNavigInstance* iNode);
  HRESULT Collapse(QAXNavigInstance* iNode);
  // The node alone selected (Select of its extension), the select hook with its path, then
  // ProcessAfterSelect.
  HRESULT Select(QAXNavigInstance* iNode);
  // ProcessAfterAction (unless the node's actions are locked), then the activate hook with the
  // node's path.
  HRESULT Activate(QAXNavigInstance* iNode);
  // The context hook with the node's object; E_FAIL without a hook.
  HRESULT RightClick(QAXNavigInstance* iNode);
  // Expands a collapsed node, collapses an expanded one (the default after-action).
  void Toggle(QAXNavigInstance* iNode);

  // What the holder of the tree does on the user's actions (its editor's selection, UI-active
  // object, contextual menu). A null hook does nothing.
  using PathHook = std::function<void(QAXPathElement* iPath)>;
  using ObjectHook = std::function<HRESULT(QAXBaseUnknown* iObject)>;
  void SetSelectHook(PathHook iHook) { _onSelect = std::move(iHook); }
  void SetActivateHook(PathHook iHook) { _onActivate = std::move(iHook); }
  void SetContextHook(ObjectHook iHook) { _onContext = std::move(iHook); }
  bool HasContextHook() const { return !!_onContext; }

  // A redraw request about iObject (slots of QAXRedrawEventLog).
  void Redraw(QAXBaseUnknown* iObject, int iSlot);

  // The snapshot's lines: one per node, depth first, two spaces of indent per level: the quoted
  // label, pixmap=, decoration=, masks=[...], then "selected" for the selected node.
  void Describe(std::vector<std::string>& oLines) const;

  // Every tree alive, in creation order (redraw requests go to each).
  static const std::vector<QAXGraph*>& GetGraphs();

private:
  class Lock;
  struct Expansion {
    std::map<std::string, bool> user; // label path -> expanded, as the user left it
    std::string selected;
  };

  void Rebuild();
  void MakeNode(QAXNavigInstance* iNode);
  void UpdateNode(QAXNavigInstance* iNode);
  void MakeChildren(QAXNavigInstance* iNode);
  void DropChildren(QAXNavigInstance* iNode);
  bool ShouldExpand(const QAXNavigInstance* iNode) const;
  void RebuildChildren(QAXNavigInstance* iNode);
  void Unlocked();
  void ForEach(const std::function<void(QAXNavigInstance*)>& iDo) const;
  void Deselect();

  QAXBaseUnknown* _owner;
  std::unique_ptr<QAXNavigController> _controller;
  QAXViewer* _viewer = nullptr;
  int _anchored = 0;
  std::vector<std::unique_ptr<QAXNavigInstance>> _roots;
  Expansion _expansion;
  int _locks = 0;
  int _rebuilds = 0;
  bool _rebuildPending = false;
  bool _replaying = false;                                      // serving the requests that waited
  std::vector<std::pair<QAXBaseUnknown*, int>> _pendingRedraws; // identities only
  PathHook _onSelect, _onActivate;
  ObjectHook _onContext;
};
