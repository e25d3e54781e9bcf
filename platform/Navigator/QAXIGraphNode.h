// The drawn part of a navigation tree node, asked of the node (or of its extension): its icon,
// decoration flag and masks, its father nodes and the object that owns the tree. A node is a
// component of late type "<object's late type>_node" that answers this interface itself.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXINavigElement;
class QAXNavigInstance;

extern const IID IID_QAXIGraphNode;

class QAXIGraphNode : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The icon by name (QAXGraphNode's names, or a file a name was made usable as); null: none.
  virtual void SetPixmap(const char* iIconName) = 0;
  // 0 or 1: the node is drawn decorated (the UI-active object's node).
  virtual void SetDecoration(int iDecoration) = 0;
  // Masks are drawn over the icon in the order added; the three values are kept as given.
  virtual void AddMask(const char* iIconName, int iX, int iY, int iMode) = 0;

  // 1 for a node below another, 0 for a root or a node that has left its tree.
  virtual int GetFatherCount() = 0;
  // The father node at iIndex, counted from 1, without a reference; null out of range.
  virtual QAXIGraphNode* GetFather(int iIndex) = 0;
  // The node's extension as QAXINavigElement, with one reference; null when it has none.
  virtual QAXINavigElement* GetTreeElement() = 0;
  // The tree's instance of the node, without a reference; null once the node left its tree.
  virtual QAXNavigInstance* GetAssociatedInstance() = 0;
  // The object owning the tree (its container, which answers QAXImplViewer), with one
  // reference; null once the node left its tree.
  virtual QAXBaseUnknown* GetObject() = 0;
  // 1 while the tree is being rebuilt (refresh, redraw): actions on nodes are then dropped.
  virtual int IsActionLocked() = 0;

protected:
  ~QAXIGraphNode() override;
};

typedef QAX_var<QAXIGraphNode> QAXIGraphNode_var;
