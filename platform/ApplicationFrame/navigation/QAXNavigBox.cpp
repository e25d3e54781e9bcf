/*
 * Shows a navigation tree in a frame and links its graph to an editor. The constructor makes the
 * container, the viewer and the context menu, then hooks the graph's events to OnSelect,
 * OnActivate and OnContext. The first two act on the editor that GetEditor finds, the third fills
 * and shows the menu.
 */
#include "QAXNavigBox.h"

#include <cstring>

#include "QAXCSO.h"
#include "QAXCmdAccess.h"
#include "QAXCommandHeader.h"
#include "QAXContextualSubMenuView.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgPushItem.h"
#include "QAXDlgSeparatorItem.h"
#include "QAXFrmEditor.h"
#include "QAXFrmWindow.h"
#include "QAXGraph.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXNavigContainer.h"
#include "QAXNavigViewer.h"
#include "QAXPathElement.h"

QAXNavigBox::QAXNavigBox(QAXDialog* iFather, const QAXString& iName, int iWidth, int iHeight,
                         QAXFrmEditor* iEditor, int iGraphStyle, const QAXUnicodeString& iText,
                         QAXViewer* iViewer, QAXViewpoint* iViewpoint)
    : QAXDlgFrame(iFather, iName, 0x80000), _container(new QAXNavigContainer()), _editor(iEditor),
      _graphStyle(iGraphStyle), _text(iText), _viewpoint(iViewpoint) {
  QAXGraph* graph = _container->GetGraph();
  if (iViewer)
    graph->SetAssociatedViewer(iViewer);
  _tree = new QAXNavigViewer(this, "NavigTree", iWidth, iHeight, _container);
  Attach4Sides(_tree);
  _menu = new QAXContextualSubMenuView(this, "CtxMenu");
  // The hooks capture the box without holding a reference, so they must not outlive it.
  graph->SetSelectHook([this](QAXPathElement* iPath) { OnSelect(iPath); });
  graph->SetActivateHook([this](QAXPathElement* iPath) { OnActivate(iPath); });
  graph->SetContextHook([this](QAXBaseUnknown* iObject) { return OnContext(iObject); });
}

QAXNavigBox::~QAXNavigBox() {
  QAXGraph* graph = _container->GetGraph();
  // The container may live on after the box, and its graph would then call into a destroyed
  // object. The hooks go before Clean, so cleaning cannot call back either.
  graph->SetSelectHook(nullptr);
  graph->SetActivateHook(nullptr);
  graph->SetContextHook(nullptr);
  // The nodes and their extensions go with the box, whoever still holds the container.
  graph->Clean();
  _container->Release();
}

QAXImplViewer* QAXNavigBox::GetImplViewer() const {
  return _container;
}

QAXGraph* QAXNavigBox::GetGraph() const {
  return _container->GetGraph();
}

QAXNavigController* QAXNavigBox::GetController() const {
  return _container->GetGraph()->GetController();
}

void QAXNavigBox::AddRoot(QAXBaseUnknown* iObject) {
  _container->AddRoot(iObject);
}

void QAXNavigBox::GetAllRoots(QAXListValQAXBaseUnknown_var& ioRoots) const {
  _container->GetAllRoots(ioRoots);
}

QAXFrmEditor* QAXNavigBox::GetEditor() const {
  // The editor given at construction wins, then that of the enclosing window, then the current
  // one. The search runs on each call, so a box without its own editor follows later changes.
  if (_editor)
    return _editor;
  auto* window = dynamic_cast<QAXFrmWindow*>(const_cast<QAXNavigBox*>(this)->GetTopDialog());
  if (window && window->GetEditor())
    return window->GetEditor();
  return QAXFrmEditor::GetCurrentEditor();
}

int QAXNavigBox::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXNavigBox") == 0)
    return 1;
  return QAXDlgFrame::IsAKindOf(iName);
}

void QAXNavigBox::OnSelect(QAXPathElement* iPath) {
  QAXFrmEditor* editor = GetEditor();
  if (!editor)
    return;
  QAXCSO* cso = editor->GetCSO();
  // Emptying first makes the new path replace the old selection instead of joining it.
  cso->Empty(1);
  cso->AddElement(iPath, 1);
  // Gives back the reference that came with GetCSO.
  cso->Release();
}

void QAXNavigBox::OnActivate(QAXPathElement* iPath) {
  if (QAXFrmEditor* editor = GetEditor())
    editor->SetUIActiveObject(iPath);
}

HRESULT QAXNavigBox::OnContext(QAXBaseUnknown* iObject) {
  // Fill hides the menu before it makes the items, so Show has to come after it.
  _menu->Fill(iObject);
  _menu->Show();
  return S_OK;
}
