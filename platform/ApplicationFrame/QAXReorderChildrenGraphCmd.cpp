/*
 * Runs a dialog that reorders the children of the current editor's UI-active object through two
 * interfaces of that object. Make finds the object and passes one reference on each interface to
 * the constructor, which builds the controls, connects the callbacks and fills the list. Up and
 * Down go through MoveSelected, Sort through OnSort; both let the object update a child list and
 * pass it to Fill, which rebuilds the labels. OnClose ends the command once, and the destructor
 * gives the two references back.
 */
#include "QAXReorderChildrenGraphCmd.h"

#include <memory>

#include "QAXDlgCombo.h"
#include "QAXDlgMultiList.h"
#include "QAXDlgPushButton.h"
#include "QAXExternalObject.h"
#include "QAXFrmEditor.h"
#include "QAXGraph.h"
#include "QAXINavigateObject.h"
#include "QAXINavigateObjectMove.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXPathElement.h"
#include "QAXReorderGraphArg.h"

const char* const QAXReorderChildrenGraphCmd::ClassName = "QAXReorderChildrenGraphCmd";
const char* const QAXReorderChildrenGraphCmd::LibraryName = "QAXIAApplicationFrame";

namespace {

// The interface iIID of iObject, with one reference; null when it has none.
template <class T> T* Ask(QAXBaseUnknown* iObject, const IID& iIID) {
  void* found = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(iIID, &found)))
    return nullptr;
  return static_cast<T*>(found);
}

} // namespace

QAXBaseUnknown* QAXReorderChildrenGraphCmd::Make(void* iArgument) {
  const QAXReorderGraphArg defaults;
  const QAXReorderGraphArg& arg =
      iArgument ? *static_cast<const QAXReorderGraphArg*>(iArgument) : defaults;
  QAXFrmEditor* editor = QAXFrmEditor::GetCurrentEditor();
  QAXPathElement* path = editor ? editor->GetUIActiveObject() : nullptr;
  // Path positions count from 1, so the element at GetSize() is the leaf. It is borrowed from the
  // path, which is why the path is released only after both queries.
  QAXBaseUnknown* object = path && path->GetSize() > 0 ? (*path)[path->GetSize()] : nullptr;
  auto* navigate = Ask<QAXINavigateObject>(object, arg.GetNavigateIID());
  auto* reorder = Ask<QAXINavigateObjectMove>(object, arg.GetReorderIID());
  if (path)
    path->Release();
  // Both interfaces are needed; when just one was found, its reference must be given back here
  // because no dialog will own it.
  if (!navigate || !reorder) {
    if (navigate)
      navigate->Release();
    if (reorder)
      reorder->Release();
    return nullptr;
  }
  // The platform holds the one reference handed back until the dialog is closed.
  return new QAXReorderChildrenGraphCmd(navigate, reorder);
}

QAXReorderChildrenGraphCmd::QAXReorderChildrenGraphCmd(QAXINavigateObject* iNavigate,
                                                       QAXINavigateObjectMove* iReorder)
    : QAXDlgDialog(nullptr, "ReorderDialog", 0), _navigate(iNavigate), _reorder(iReorder) {
  _list = new QAXDlgMultiList(this, "Children", 0);
  const QAXUnicodeString title("Name");
  _list->SetColumnTitles(1, &title);
  auto* up = new QAXDlgPushButton(this, "Up", 0);
  auto* down = new QAXDlgPushButton(this, "Down", 0);
  auto* sort = new QAXDlgPushButton(this, "Sort", 0);
  _criteria = new QAXDlgCombo(this, "SortCriteria", QAXDlgComboList);
  QAXListValQAXUnicodeString criteria;
  if (SUCCEEDED(_reorder->GetSortCriteria(criteria)))
    for (int i = 1; i <= criteria.Size(); ++i)
      _criteria->AppendLine(criteria[i]);
  // Preselects the first criterion, so Sort has one to use before the user picks any.
  if (_criteria->GetLineCount() > 0)
    _criteria->SetSelectedLine(0);
  AddAnalyseNotificationCB(up, up->GetPushBActivateNotification(),
                           (QAXCommandMethod)&QAXReorderChildrenGraphCmd::OnUp);
  AddAnalyseNotificationCB(down, down->GetPushBActivateNotification(),
                           (QAXCommandMethod)&QAXReorderChildrenGraphCmd::OnDown);
  AddAnalyseNotificationCB(sort, sort->GetPushBActivateNotification(),
                           (QAXCommandMethod)&QAXReorderChildrenGraphCmd::OnSort);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(),
                           (QAXCommandMethod)&QAXReorderChildrenGraphCmd::OnClose);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(),
                           (QAXCommandMethod)&QAXReorderChildrenGraphCmd::OnClose);
  Fill(_navigate->GetChildren());
  SetVisibility(QAXDlgShow);
}

QAXReorderChildrenGraphCmd::~QAXReorderChildrenGraphCmd() {
  _navigate->Release();
  _reorder->Release();
}

// Takes iChildren over (null: no children).
void QAXReorderChildrenGraphCmd::Fill(QAXListValQAXBaseUnknown_var* iChildren) {
  // Fill owns the list from here and deletes it on return, so a caller must not touch it
  // afterwards.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> children(iChildren);
  _list->ClearLines();
  std::vector<QAXUnicodeString> labels;
  for (int i = 1; children && i <= children->Size(); ++i)
    labels.push_back(QAXNavigLabelOf((*children)[i]));
  _list->SetColumnItems(0, (int)labels.size(), labels.data());
}

// Positions are 1-based for the object; the list's lines count from 0.
void QAXReorderChildrenGraphCmd::MoveSelected(int iBy) {
  // There is room for one line number below, so exactly one line must be selected before
  // GetSelectedLines writes to it.
  if (_list->GetSelectedLineCount() != 1)
    return;
  int line = 0;
  _list->GetSelectedLines(&line);
  const int from = line + 1, to = from + iBy;
  if (to < 1 || to > _list->GetLineCount() || _reorder->CanMove(from, to, 0, 0) != S_OK)
    return;
  auto* children = _navigate->GetChildren();
  if (!children)
    children = new QAXListValQAXBaseUnknown_var;
  // Move needs a list to work on, so an empty one replaces null above. On failure Fill is not
  // reached, so the list is deleted here and the dialog keeps its lines.
  if (FAILED(_reorder->Move(from, to, *children))) {
    delete children;
    return;
  }
  Fill(children);
  // Fill cleared the lines, so the selection is set again and the next Up or Down continues from
  // the new position.
  _list->SetSelectedLine(to - 1);
}

void QAXReorderChildrenGraphCmd::OnUp(QAXCommand*, QAXNotification*, void*) {
  MoveSelected(-1);
}

void QAXReorderChildrenGraphCmd::OnDown(QAXCommand*, QAXNotification*, void*) {
  MoveSelected(1);
}

void QAXReorderChildrenGraphCmd::OnSort(QAXCommand*, QAXNotification*, void*) {
  if (_criteria->GetSelectedLine() < 0)
    return;
  auto* children = _navigate->GetChildren();
  if (!children)
    children = new QAXListValQAXBaseUnknown_var;
  // Ownership is as in MoveSelected: deleted here on failure, handed to Fill on success.
  if (FAILED(_reorder->Sort(_criteria->GetSelectedText(), *children))) {
    delete children;
    return;
  }
  Fill(children);
}

void QAXReorderChildrenGraphCmd::OnClose(QAXCommand*, QAXNotification*, void*) {
  // Cancelling and closing both arrive here; the flag keeps a second notification from giving up
  // the references twice.
  if (_ended)
    return;
  _ended = true;
  // The platform's reference goes now; the dialog's own once the action has returned.
  AddRef();
  // The AddRef before this call keeps the dialog alive while its own callback is still running,
  // even if the platform held the last other reference.
  QAXEndExternalObject(this);
  RequestDelayedDestruction();
}
