// The navigation box of a window: a frame holding a navigation tree (Navigator) and its tree
// widget "NavigTree". Made with a father dialog (the window, or a frame of it), which owns it;
// it holds the tree's container. The box is its own box frame.
//
// The tree's user actions reach the box's editor (the one given, else the window's, else the
// current editor): a selection sets the editor's current selection (CSO) to the node's path, an
// activation makes that path the editor's UI-active object, and a right-click shows the node's
// object's contextual items (QAXIContextualSubMenu) in the box's contextual menu "CtxMenu"
// (QAXContextualSubMenuView): an entry per starter, a separator per separator; choosing an entry
// starts its header.
#pragma once

#include "QAXDlgFrame.h"

class QAXContextualSubMenuView;
class QAXFrmEditor;
class QAXGraph;
class QAXImplViewer;
class QAXListValQAXBaseUnknown_var;
class QAXNavigContainer;
class QAXNavigController;
class QAXNavigViewer;
class QAXPathElement;
class QAXViewer;
class QAXViewpoint;

class QAXNavigBox : public QAXDlgFrame {
public:
  // iWidth x iHeight: the tree widget's size. iGraphStyle and iText are kept. A viewer given
  // becomes the graph's associated viewer in place of the box's own tree widget; a viewpoint
  // given is kept.
  QAXNavigBox(QAXDialog* iFather, const QAXString& iName, int iWidth, int iHeight,
              QAXFrmEditor* iEditor, int iGraphStyle, const QAXUnicodeString& iText,
              QAXViewer* iViewer, QAXViewpoint* iViewpoint);

  QAXDlgFrame* GetBoxFrame() { return this; }
  // The tree's container and its viewer implementation, without a reference.
  QAXNavigContainer* GetContainer() const { return _container; }
  QAXImplViewer* GetImplViewer() const;
  QAXGraph* GetGraph() const;
  // The tree widget, without a reference.
  QAXNavigViewer* GetTreeViewer() const { return _tree; }
  // The tree's controller; null when the tree has none.
  QAXNavigController* GetController() const;

  void AddRoot(QAXBaseUnknown* iObject);
  void GetAllRoots(QAXListValQAXBaseUnknown_var& ioRoots) const;

  int GetGraphStyle() const { return _graphStyle; }
  const QAXUnicodeString& GetText() const { return _text; }
  QAXViewpoint* GetViewpoint() const { return _viewpoint; }
  // The editor the tree's actions reach (see above); null when none.
  QAXFrmEditor* GetEditor() const;

  const char* IsA() const override { return "QAXNavigBox"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXNavigBox() override;

private:
  void OnSelect(QAXPathElement* iPath);
  void OnActivate(QAXPathElement* iPath);
  HRESULT OnContext(QAXBaseUnknown* iObject);

  QAXNavigContainer* _container; // one reference
  QAXNavigViewer* _tree = nullptr;
  QAXContextualSubMenuView* _menu = nullptr;
  QAXFrmEditor* _editor;
  int _graphStyle;
  QAXUnicodeString _text;
  QAXViewpoint* _viewpoint;
};
