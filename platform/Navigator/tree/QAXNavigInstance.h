// A navigation tree's instance of one node: the object it stands for (one reference), its father
// and its children (made when the node is expanded), its label and its drawn node. Owned by its
// tree; handed out without references.
#pragma once

#include <memory>
#include <vector>

#include "QAXUnicodeString.h"

class QAXBaseUnknown;
class QAXGraph;
class QAXIGraphNode;
class QAXNavigNode;

class QAXNavigInstance {
public:
  QAXNavigInstance(QAXGraph* iGraph, QAXNavigInstance* iFather, QAXBaseUnknown* iObject);
  ~QAXNavigInstance();
  QAXNavigInstance(const QAXNavigInstance&) = delete;
  QAXNavigInstance& operator=(const QAXNavigInstance&) = delete;

  // The node's object with one reference for the caller; null when it has none.
  QAXBaseUnknown* GetReference() const;
  // Null for a root.
  QAXNavigInstance* GetFather() const { return _father; }
  // The children made so far, in order.
  std::vector<QAXNavigInstance*> GetChildren() const;

  const QAXUnicodeString& GetLabel() const { return _label; }
  void SetLabel(const QAXUnicodeString& iLabel) { _label = iLabel; }

  // The object without a reference (the tree's own use).
  QAXBaseUnknown* GetObjectNoRef() const { return _object; }
  QAXGraph* GetGraph() const { return _graph; }
  // The drawn node, a component answering QAXIGraphNode; no reference.
  QAXIGraphNode* GetNode() const;
  // 0 for a root.
  int GetLevel() const;
  // The labels from the root, separated by "/".
  std::string GetLabelPath() const;

  // The object is already on the path from the root: shown as a leaf, its children never asked.
  bool IsCycleLeaf() const { return _cycleLeaf; }
  bool IsExpanded() const { return _expanded; }
  bool IsSelected() const { return _selected; }

private:
  friend class QAXGraph;

  QAXGraph* _graph;
  QAXNavigInstance* _father;
  QAXBaseUnknown* _object;       // one reference
  QAXNavigNode* _node = nullptr; // one reference
  QAXUnicodeString _label;
  std::vector<std::unique_ptr<QAXNavigInstance>> _children;
  bool _cycleLeaf = false;
  bool _expanded = false; // children made and shown
  bool _selected = false;
};
