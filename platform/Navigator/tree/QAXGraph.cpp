/*
 * Keeps a navigation tree of objects in step with their model: each instance has a node for its
 * look, and children are asked of the object when its node opens. Openings and the selection are
 * remembered by label path, not by pointer, so they survive the rebuilds that replace every
 * instance. Building runs under a nested lock; refreshes and redraws asked for meanwhile wait and
 * are served when the outermost lock ends. Redraw events reach all live trees through one shared
 * handler. After calling outside code, a node has to be found again by its path.
 */
#include "QAXGraph.h"

#include <algorithm>
#include <memory>

#include "QAXDlgSnapshot.h"
#include "QAXIAlias.h"
#include "QAXINavigElement.h"
#include "QAXINavigModify.h"
#include "QAXINavigateObject.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXNavigController.h"
#include "QAXNavigInstance.h"
#include "QAXNavigNode.h"
#include "QAXPathElement.h"
#include "QAXRedrawEventLog.h"

namespace {

// The live trees in order of construction: the constructor adds to the list and the destructor
// removes from it.
std::vector<QAXGraph*>& Graphs() {
  static std::vector<QAXGraph*> graphs;
  return graphs;
}

// The redraw handler in place before the first tree, given back after the last one.
QAXRedrawEventLog::Handler& Previous() {
  static QAXRedrawEventLog::Handler previous;
  return previous;
}

void DispatchRedraw(QAXBaseUnknown* iObject, int iSlot) {
  const std::vector<QAXGraph*> graphs = Graphs(); // a redraw may end a tree
  // The loop runs over a copy, and each tree is looked up in the live list before use, since the
  // redraw of an earlier one may have destroyed it.
  for (QAXGraph* graph : graphs)
    if (std::find(Graphs().begin(), Graphs().end(), graph) != Graphs().end())
      graph->Redraw(iObject, iSlot);
  if (QAXRedrawEventLog::Handler previous = Previous())
    previous(iObject, iSlot);
}

// The late types to try for an object's node, in chain order with the default last: a chain of A,
// B gives A_node, B_node, QAXDefault_node. A null object gets the default alone.
std::vector<std::string> NodeLateTypes(QAXBaseUnknown* iObject) {
  std::vector<std::string> types;
  if (iObject) {
    std::vector<const char*> chain;
    iObject->GetImpl()->GetLateTypeChain(chain);
    if (chain.empty())
      chain.push_back(iObject->IsA());
    for (const char* type : chain)
      if (type && *type)
        types.push_back(std::string(type) + "_node");
  }
  types.emplace_back("QAXDefault_node");
  return types;
}

// An icon as the snapshot names it: a file made usable from a name is shown by that name.
std::string IconName(const std::string& iIcon) {
  // For example icons/Pad.png gives Pad. A text without a slash is taken as a name already and
  // keeps its dots.
  const std::size_t slash = iIcon.find_last_of("/\\");
  if (slash == std::string::npos)
    return iIcon;
  std::string name = iIcon.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0)
    name.erase(dot);
  return name;
}

// Compares implementations because one object can be reached through different interface pointers.
// Null matches nothing, not even null.
bool SameImpl(QAXBaseUnknown* iA, QAXBaseUnknown* iB) {
  return iA && iB && iA->GetImpl() == iB->GetImpl();
}

} // namespace

// Tries the first identificator, then the alias, then the type name. Lists count from 1, and an
// empty first identificator is still taken as the label.
QAXUnicodeString QAXNavigLabelOf(QAXBaseUnknown* iObject) {
  if (!iObject)
    return QAXUnicodeString();
  QAXINavigateObject_var navigate(iObject);
  if (!!navigate) {
    std::unique_ptr<QAXListValQAXUnicodeString> texts(navigate->GetIdentificators());
    if (texts && texts->Size() >= 1)
      return (*texts)[1];
  }
  QAXIAlias_var alias(iObject);
  if (!!alias)
    return alias->GetAlias();
  return QAXUnicodeString(iObject->IsA());
}

// Nodes are being built: user actions on them are dropped, and what asks for a rebuild waits
// until the outermost build is over.
class QAXGraph::Lock {
public:
  explicit Lock(QAXGraph* iGraph) : _graph(iGraph) { ++_graph->_locks; }
  ~Lock() {
    // The count is 0 before Unlocked runs, so a rebuild or redraw started there is served at once
    // instead of being queued again.
    if (--_graph->_locks == 0)
      _graph->Unlocked();
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

private:
  QAXGraph* _graph;
};

QAXGraph::QAXGraph(QAXBaseUnknown* iOwner)
    : _owner(iOwner), _controller(std::make_unique<QAXNavigController>(this)) {
  // Only the first tree installs the handler. If a later one did, Previous would hold
  // DispatchRedraw itself and each redraw would call it without end.
  if (Graphs().empty())
    Previous() = QAXRedrawEventLog::SetHandler(&DispatchRedraw);
  Graphs().push_back(this);
}

QAXGraph::~QAXGraph() {
  // The instances go first, while the controller and the other members of the graph they point to
  // still exist.
  _roots.clear();
  auto& graphs = Graphs();
  graphs.erase(std::remove(graphs.begin(), graphs.end(), this), graphs.end());
  if (graphs.empty()) {
    QAXRedrawEventLog::SetHandler(std::move(Previous()));
    // A moved-from handler may still hold something, so it is emptied explicitly.
    Previous() = nullptr;
  }
}

const std::vector<QAXGraph*>& QAXGraph::GetGraphs() {
  return Graphs();
}

void QAXGraph::AddRoot(QAXBaseUnknown* iObject) {
  if (!iObject)
    return;
  Lock lock(this);
  _roots.push_back(std::make_unique<QAXNavigInstance>(this, nullptr, iObject));
  QAXNavigInstance* root = _roots.back().get();
  MakeNode(root);
  if (ShouldExpand(root))
    MakeChildren(root);
}

void QAXGraph::GetAllRoots(QAXListValQAXBaseUnknown_var& ioRoots) const {
  for (const auto& root : _roots)
    ioRoots.Append(QAXBaseUnknown_var(root->GetObjectNoRef()));
}

std::vector<QAXNavigInstance*> QAXGraph::GetRoots() const {
  std::vector<QAXNavigInstance*> roots;
  for (const auto& root : _roots)
    roots.push_back(root.get());
  return roots;
}

// Openings and selection are forgotten too, so a root added later opens by the depth alone.
void QAXGraph::Clean() {
  _roots.clear();
  _expansion = Expansion();
  _pendingRedraws.clear();
  _rebuildPending = false;
}

void QAXGraph::Refresh() {
  if (_locks) {
    // Several requests during one build end in a single rebuild.
    _rebuildPending = true;
    return;
  }
  Rebuild();
}

void QAXGraph::DepthChanged() {
  // The user's choices win over the depth in ShouldExpand, so they are dropped for the new depth
  // to apply everywhere.
  _expansion.user.clear();
  Refresh();
}

void QAXGraph::Rebuild() {
  Lock lock(this);
  ++_rebuilds;
  // The root objects are held here while the instances that stood for them are ended.
  std::vector<QAXBaseUnknown_var> objects;
  for (const auto& root : _roots)
    objects.emplace_back(root->GetObjectNoRef());
  _roots.clear();
  for (const QAXBaseUnknown_var& object : objects) {
    _roots.push_back(std::make_unique<QAXNavigInstance>(this, nullptr, object));
    QAXNavigInstance* root = _roots.back().get();
    MakeNode(root);
    if (ShouldExpand(root))
      MakeChildren(root);
  }
}

void QAXGraph::MakeNode(QAXNavigInstance* iNode) {
  iNode->_node = new QAXNavigNode(iNode, NodeLateTypes(iNode->GetObjectNoRef()));
  // This sets the label, which the path comparison below depends on. The selection is then
  // restored silently, without the select callback or ProcessAfterSelect.
  UpdateNode(iNode);
  if (!_expansion.selected.empty() && iNode->GetLabelPath() == _expansion.selected) {
    iNode->_selected = true;
    QAXINavigModify_var modify(static_cast<QAXBaseUnknown*>(iNode->_node));
    if (!!modify)
      modify->Select(1);
  }
}

void QAXGraph::UpdateNode(QAXNavigInstance* iNode) {
  Lock lock(this);
  iNode->SetLabel(QAXNavigLabelOf(iNode->GetObjectNoRef()));
  QAXNavigNode* node = iNode->_node;
  // UpdateElem adds its masks afresh; without this they would pile up at each redraw.
  node->ClearMasks();
  QAXINavigModify_var modify(static_cast<QAXBaseUnknown*>(node));
  if (!!modify)
    modify->UpdateElem(iNode);
}

void QAXGraph::MakeChildren(QAXNavigInstance* iNode) {
  if (iNode->_cycleLeaf)
    return;
  Lock lock(this);
  iNode->_children.clear();
  // Set before the children are asked for, so a node without any still counts as open and is asked
  // again by RebuildChildren.
  iNode->_expanded = true;
  QAXINavigateObject_var navigate(iNode->GetObjectNoRef());
  if (!navigate)
    return;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> children(navigate->GetChildren());
  if (!children)
    return;
  for (int i = 1; i <= children->Size(); ++i) {
    QAXBaseUnknown* object = (*children)[i];
    if (!object)
      continue;
    auto child = std::make_unique<QAXNavigInstance>(this, iNode, object);
    // An object that is already among its own ancestors becomes a leaf: in A, B, A the second A
    // never opens, which ends the recursion. The same object in another branch opens normally.
    for (const QAXNavigInstance* up = iNode; up; up = up->GetFather())
      if (SameImpl(up->GetObjectNoRef(), object)) {
        child->_cycleLeaf = true;
        break;
      }
    QAXNavigInstance* made = child.get();
    iNode->_children.push_back(std::move(child));
    MakeNode(made);
    if (ShouldExpand(made))
      MakeChildren(made);
  }
}

void QAXGraph::DropChildren(QAXNavigInstance* iNode) {
  iNode->_children.clear();
  iNode->_expanded = false;
}

// A cycle leaf stays closed, then the user's choice decides, then the depth: with a depth of 2,
// level 0 opens (0 < 1) and level 1 does not.
bool QAXGraph::ShouldExpand(const QAXNavigInstance* iNode) const {
  if (iNode->_cycleLeaf)
    return false;
  auto user = _expansion.user.find(iNode->GetLabelPath());
  if (user != _expansion.user.end())
    return user->second;
  return iNode->GetLevel() < _controller->GetDepth() - 1;
}

void QAXGraph::RebuildChildren(QAXNavigInstance* iNode) {
  // A closed node has nothing to refresh; its children are asked for when it opens.
  if (!iNode->_expanded)
    return;
  DropChildren(iNode);
  MakeChildren(iNode);
}

void QAXGraph::Unlocked() {
  if (_rebuildPending) {
    // Cleared before the rebuild, whose own lock ends in this method again and would otherwise
    // start another one. The waiting redraws are dropped because the rebuild covers them.
    _rebuildPending = false;
    _pendingRedraws.clear();
    Rebuild();
    return;
  }
  if (_pendingRedraws.empty() || _replaying)
    return;
  // Requests made while these are served are dropped: the nodes were just built anew.
  std::vector<std::pair<QAXBaseUnknown*, int>> pending;
  pending.swap(_pendingRedraws);
  // Each Redraw takes a lock whose end comes back here; the flag stops that inner call from
  // starting a second replay.
  _replaying = true;
  for (const auto& [object, slot] : pending)
    Redraw(object, slot);
  _replaying = false;
  _pendingRedraws.clear();
}

// Visits each node before its children, in display order; pushing in reverse makes the first child
// come off the stack first. iDo must not end nodes that are still waiting on the stack.
void QAXGraph::ForEach(const std::function<void(QAXNavigInstance*)>& iDo) const {
  std::vector<QAXNavigInstance*> stack;
  for (auto it = _roots.rbegin(); it != _roots.rend(); ++it)
    stack.push_back(it->get());
  while (!stack.empty()) {
    QAXNavigInstance* node = stack.back();
    stack.pop_back();
    iDo(node);
    for (auto it = node->_children.rbegin(); it != node->_children.rend(); ++it)
      stack.push_back(it->get());
  }
}

QAXNavigInstance* QAXGraph::Find(const std::string& iLabelPath) const {
  QAXNavigInstance* found = nullptr;
  // When several nodes share a label path, the first in display order wins.
  ForEach([&](QAXNavigInstance* iNode) {
    if (!found && iNode->GetLabelPath() == iLabelPath)
      found = iNode;
  });
  return found;
}

std::vector<QAXNavigInstance*> QAXGraph::FindNodesOf(QAXBaseUnknown* iObject) const {
  std::vector<QAXNavigInstance*> nodes;
  ForEach([&](QAXNavigInstance* iNode) {
    if (SameImpl(iNode->GetObjectNoRef(), iObject))
      nodes.push_back(iNode);
  });
  return nodes;
}

// Collects the objects upwards, then adds them from the root down. The caller ends the path with
// Release, as Select and Activate do.
QAXPathElement* QAXGraph::MakePath(const QAXNavigInstance* iNode) const {
  std::vector<QAXBaseUnknown*> objects;
  for (const QAXNavigInstance* up = iNode; up; up = up->GetFather())
    objects.push_back(up->GetObjectNoRef());
  auto* path = new QAXPathElement();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    path->AddChildElement(*it);
  return path;
}

HRESULT QAXGraph::Expand(QAXNavigInstance* iNode) {
  if (!iNode || iNode->_cycleLeaf)
    return E_FAIL;
  const std::string labels = iNode->GetLabelPath();
  // Recorded before the children are made, so a rebuild set off by making them opens this node
  // again.
  _expansion.user[labels] = true;
  if (!iNode->_expanded)
    MakeChildren(iNode);
  // The node may have been rebuilt meanwhile.
  if (QAXNavigInstance* node = Find(labels)) {
    QAXINavigElement_var element(static_cast<QAXBaseUnknown*>(node->_node));
    if (!!element)
      element->ProcessAfterExpand();
  }
  return S_OK;
}

HRESULT QAXGraph::Collapse(QAXNavigInstance* iNode) {
  if (!iNode)
    return E_FAIL;
  const std::string labels = iNode->GetLabelPath();
  _expansion.user[labels] = false;
  // A selection below the closed node is forgotten. The added slash keeps siblings apart: closing
  // A/B clears A/B/C but leaves A/BC, and A/B itself stays selected.
  if (_expansion.selected.rfind(labels + "/", 0) == 0)
    _expansion.selected.clear();
  DropChildren(iNode);
  return S_OK;
}

void QAXGraph::Toggle(QAXNavigInstance* iNode) {
  if (!iNode)
    return;
  if (iNode->_expanded)
    Collapse(iNode);
  else
    Expand(iNode);
}

void QAXGraph::Deselect() {
  ForEach([](QAXNavigInstance* iNode) {
    if (!iNode->_selected)
      return;
    iNode->_selected = false;
    QAXINavigModify_var modify(static_cast<QAXBaseUnknown*>(iNode->_node));
    if (!!modify)
      modify->Select(0);
  });
  _expansion.selected.clear();
}

// Clears the old selection, marks the node, calls the callback, then tells the node's extension.
// The callback may rebuild the tree, so the node is searched by its path afterwards; if it has
// gone, the extension is not told and the result is still S_OK.
HRESULT QAXGraph::Select(QAXNavigInstance* iNode) {
  if (!iNode)
    return E_FAIL;
  Deselect();
  iNode->_selected = true;
  {
    QAXINavigModify_var modify(static_cast<QAXBaseUnknown*>(iNode->_node));
    if (!!modify)
      modify->Select(1);
  }
  const std::string labels = iNode->GetLabelPath();
  _expansion.selected = labels;
  QAXPathElement* path = MakePath(iNode);
  if (_onSelect)
    _onSelect(path);
  path->Release();
  if (QAXNavigInstance* node = Find(labels)) {
    QAXINavigElement_var element(static_cast<QAXBaseUnknown*>(node->_node));
    if (!!element)
      element->ProcessAfterSelect();
  }
  return S_OK;
}

HRESULT QAXGraph::Activate(QAXNavigInstance* iNode) {
  if (!iNode)
    return E_FAIL;
  // Built first because ProcessAfterAction may end the node; iNode is not used after that call. A
  // locked node skips its own action, but the callback still runs.
  QAXPathElement* path = MakePath(iNode);
  if (!iNode->_node->IsActionLocked()) {
    QAXINavigElement_var element(static_cast<QAXBaseUnknown*>(iNode->_node));
    if (!!element)
      element->ProcessAfterAction();
  }
  if (_onActivate)
    _onActivate(path);
  path->Release();
  return S_OK;
}

HRESULT QAXGraph::RightClick(QAXNavigInstance* iNode) {
  if (!iNode || !_onContext)
    return E_FAIL;
  // Holds the object while the callback runs, whose result is returned as it is.
  QAXBaseUnknown_var object(iNode->GetObjectNoRef());
  return _onContext(object);
}

void QAXGraph::Redraw(QAXBaseUnknown* iObject, int iSlot) {
  // The range test relies on RedrawAll being the lowest slot and RedrawHierarchy the highest.
  if (!iObject || iSlot < QAXRedrawEventLog::RedrawAll ||
      iSlot > QAXRedrawEventLog::RedrawHierarchy)
    return;
  if (_locks) {
    if (!_replaying)
      _pendingRedraws.emplace_back(iObject->GetImpl(), iSlot);
    return;
  }
  if (iSlot == QAXRedrawEventLog::RedrawAll) {
    // Trees that do not show the object are left alone.
    if (!FindNodesOf(iObject).empty())
      Rebuild();
    return;
  }
  std::vector<QAXNavigInstance*> targets;
  if (iSlot == QAXRedrawEventLog::RedrawFather) {
    std::vector<QAXNavigInstance*> fathers;
    for (QAXNavigInstance* node : FindNodesOf(iObject))
      if (node->GetFather())
        fathers.push_back(node->GetFather());
    // Walking the tree again puts the fathers in depth-first order and takes each once, even when
    // it holds two nodes of the object.
    ForEach([&](QAXNavigInstance* iNode) {
      if (std::find(fathers.begin(), fathers.end(), iNode) != fathers.end())
        targets.push_back(iNode);
    });
  } else {
    targets = FindNodesOf(iObject);
  }
  if (targets.empty())
    return;
  // Keeps the targets valid through the loop: a refresh asked for by an extension waits until all
  // are served.
  Lock lock(this);
  // These two slots only renew the label and look of the node; the others also ask open nodes for
  // their children again.
  const bool labelOnly =
      iSlot == QAXRedrawEventLog::RedrawNode || iSlot == QAXRedrawEventLog::RedrawLabel;
  // Deepest last in depth-first order: rebuilding a node never ends one still to be served.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    UpdateNode(*it);
    if (!labelOnly)
      RebuildChildren(*it);
  }
}

// Writes one line per node in display order, indented by two spaces a level, so level 2 starts
// after four. Masks are joined by commas in the order they were added, and an instance without a
// node shows an empty pixmap and decoration 0.
void QAXGraph::Describe(std::vector<std::string>& oLines) const {
  ForEach([&](QAXNavigInstance* iNode) {
    const QAXNavigNode* node = iNode->_node;
    std::string line(2 * iNode->GetLevel(), ' ');
    line += QAXDlgSnapshot::Quote(iNode->GetLabel().ToUTF8());
    line += " pixmap=" + (node ? IconName(node->GetPixmap()) : std::string());
    line += " decoration=" + std::to_string(node ? node->GetDecoration() : 0);
    line += " masks=[";
    if (node)
      for (std::size_t i = 0; i < node->GetMasks().size(); ++i)
        line += (i ? "," : "") + IconName(node->GetMasks()[i]);
    line += "]";
    if (iNode->_selected)
      line += " selected";
    oLines.push_back(line);
  });
}
