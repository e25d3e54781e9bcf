// What a navigation tree asks of a node's extension about the user's actions on the node and
// about the node itself. The tree calls ProcessAfterSelect after a selection, ProcessAfterAction
// after an activation (a double click), ProcessAfterExpand after an expansion. Answered by the
// node extensions of the "<late type>_node" late types (QAXNodeExtension is their adapter base).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXNavigController;
class QAXNavigInstance;

extern const IID IID_QAXINavigElement;

class QAXINavigElement : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual void ProcessAfterSelect() = 0;
  virtual void ProcessAfterExtSelect() = 0;
  virtual void ProcessAfterAction() = 0;
  virtual void ProcessAfterExpand() = 0;
  virtual void ProcessAfterMethod() = 0;
  // The object of the father node, without a reference; null for a root.
  virtual QAXBaseUnknown* GetFatherContainer() = 0;
  virtual HRESULT Update() = 0;
  // The controller of the node's tree, without a reference; null when the node has no tree.
  virtual QAXNavigController* GetController() = 0;
  // The tree's instance of the node, without a reference; null when the node has left its tree.
  virtual QAXNavigInstance* GetAssociatedInstance() = 0;
  virtual HRESULT Remove() = 0;
  virtual void SetMarked(int iMarked) = 0;
  virtual int GetMarked() = 0;

protected:
  ~QAXINavigElement() override;
};

typedef QAX_var<QAXINavigElement> QAXINavigElement_var;
