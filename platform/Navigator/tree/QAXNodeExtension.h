// The adapter base of navigation node extensions: answers QAXINavigElement and QAXINavigModify
// (through TIE adapters of its derived classes). The platform registers it as the default
// extension of the late type "QAXDefault_node", which every tree node has last in its chain.
// Defaults: UpdateElem sets the label from the object's identificators; ProcessAfterAction
// expands or collapses the node; GetController answers the tree's controller and
// GetAssociatedInstance the node's instance; Select/IsSelected and SetMarked/GetMarked keep a
// flag; every other operation does nothing (S_OK).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"

class QAXIGraphNode;
class QAXNavigController;
class QAXNavigInstance;

class QAXNodeExtension : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXNodeExtension();
  QAXNodeExtension(const QAXNodeExtension& iOther);
  QAXNodeExtension& operator=(const QAXNodeExtension& iOther);

  // QAXINavigElement
  virtual void ProcessAfterSelect();
  virtual void ProcessAfterExtSelect();
  virtual void ProcessAfterAction();
  virtual void ProcessAfterExpand();
  virtual void ProcessAfterMethod();
  virtual QAXBaseUnknown* GetFatherContainer();
  virtual HRESULT Update();
  virtual QAXNavigController* GetController();
  virtual QAXNavigInstance* GetAssociatedInstance();
  virtual HRESULT Remove();
  virtual void SetMarked(int iMarked);
  virtual int GetMarked();
  // QAXINavigModify
  virtual void UpdateElem(QAXNavigInstance* iInstance);
  virtual HRESULT ModifyShortHelp(const QAXUnicodeString& iHelp);
  virtual void Select(int iSelected);
  virtual int IsSelected();

protected:
  ~QAXNodeExtension() override;

  // The node's graph node, without a reference; null when the extension has no node.
  QAXIGraphNode* GetGraphNode();

private:
  int _selected = 0;
  int _marked = 0;
  QAXUnicodeString _shortHelp;
};
