// The driver: plays the user on the headless toolkit, for tests, the demo and the host's command
// line. Paths name dialogs by their names from a top dialog, separated by "/"
// ("MainWindow/ErrorMessage"). Each action answers S_OK, or E_FAIL when it is refused (no such
// dialog, one of another kind, one hidden or insensitive, itself or an ancestor, or an argument
// out of range) and then nothing changes. An action changes the widget's state first, then sends
// the notifications it causes at once (QAXDlgDelivery); what they queue, and the delayed
// destructions, follow before the action returns. E_FAIL too when an error escaped a callback.
// While the application frame runs, its hooks refuse every action while the current editor's
// transactions are locked, and publish the command-end event after each (QAXDlgDelivery).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QAXMessageBoxLog.h"
#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXBaseUnknown;
class QAXDialog;

class QAXDlgDriver {
public:
  // The dialog at iPath, without a reference; null when none (or a null path).
  static QAXDialog* Find(const char* iPath);
  // The first dialog of that name, depth-first through the top dialogs in creation order.
  static QAXDialog* FindAny(const char* iName);

  // One user action on the dialog at iPath: refused as said above, else iAction runs as an
  // action of the toolkit.
  static HRESULT Act(const char* iPath, const std::function<void(QAXDialog*)>& iAction);

  // Field text of an editor, an editable combo or a spinner; nothing sent.
  static HRESULT TypeText(const char* iPath, const QAXUnicodeString& iText);
  // Editor: modify then selection change; editable combo: modify; spinner: the value read from
  // the field, then modify. Once per validation.
  static HRESULT Validate(const char* iPath);
  static HRESULT TypeAndValidate(const char* iPath, const QAXUnicodeString& iText);
  // Push button: activate.
  static HRESULT Press(const char* iPath);
  // Dialog boxes: OK and Apply (refused while insensitive), Cancel, closing the window.
  static HRESULT PressOK(const char* iPath);
  static HRESULT PressApply(const char* iPath);
  static HRESULT PressCancel(const char* iPath);
  static HRESULT CloseWindow(const char* iPath);
  // Check button: checked <-> unchecked, then modify.
  static HRESULT Toggle(const char* iPath);
  // Combo: the line selected and shown in the field, then select.
  static HRESULT SelectComboLine(const char* iPath, int iLine);
  // List: the selection replaced (every line in range), then one select.
  static HRESULT SelectLines(const char* iPath, const std::vector<int>& iLines);
  // List: the line selected (select), then activate.
  static HRESULT DoubleClick(const char* iPath, int iLine);
  // List: sorted when the column is sortable, the selected column set, then column-activate.
  static HRESULT ClickColumnTitle(const char* iPath, int iColumn);
  // List: its visible line count, then resize.
  static HRESULT ResizeList(const char* iPath, int iLines);
  // List: the contextual line set (-1: below the lines), the selection kept, then its contextual
  // menu, when it has one, shown (visibility notification).
  static HRESULT RightClick(const char* iPath, int iLine);
  // The shown contextual menu at iPath (or the one of the list at iPath): the item's activate
  // notification, then the menu hidden and its items destroyed. Refused for an insensitive item.
  static HRESULT ChooseMenuItem(const char* iPath, const char* iItem);
  static HRESULT DismissMenu(const char* iPath);
  // Tab container: the page of that name selected, then tab-select.
  static HRESULT ChooseTab(const char* iPath, const char* iPage);
  // A parameter's editing frame (QAXIFepParamFrame): the text typed into its input and validated;
  // a combo input picks the line of that text (refused when none spells it).
  static HRESULT EnterParameterValue(const char* iPath, const QAXUnicodeString& iText);

  // Viewers (defined with them). A right-click on what the viewer at iViewerPath shows: a
  // representation, or the object one stands for; null clicks the background. The viewer's
  // indicator sends its context notification with the picked path (none on the background) and
  // the viewer's contextual menu, which is then shown. Refused without an indicator or when
  // nothing shown is picked.
  static HRESULT ContextClick(const char* iViewerPath, QAXBaseUnknown* iPicked);
  // The viewer's graphic size.
  static HRESULT ResizeViewer(const char* iPath, int iWidth, int iHeight);
  // The viewer drawn into a PNG file (QAXViewer::SaveImage); not a user action.
  static HRESULT SaveViewerImage(const char* iPath, const char* iFile);

  // Navigation trees (defined with them). iTreePath names the navigation box (or the tree
  // widget in it); iLabelPath the node by its labels from the root, separated by "/". Refused
  // when either names nothing, or the tree is not reachable.
  // Expand: the node's children made and shown (refused for an object already on the node's
  // path, shown as a leaf), then its ProcessAfterExpand. Collapse: its children dropped.
  static HRESULT ExpandNode(const char* iTreePath, const char* iLabelPath);
  static HRESULT CollapseNode(const char* iTreePath, const char* iLabelPath);
  // The node alone selected; the tree's holder sets the current selection to the node's path
  // (root object ... object); then ProcessAfterSelect.
  static HRESULT SelectNode(const char* iTreePath, const char* iLabelPath);
  // A double click: ProcessAfterAction (unless the node's actions are locked), then the tree's
  // holder makes the node's path the UI-active object.
  static HRESULT ActivateNode(const char* iTreePath, const char* iLabelPath);
  // The node's object's contextual items shown as the tree's contextual menu; refused when the
  // tree has no holder that shows menus.
  static HRESULT RightClickNode(const char* iTreePath, const char* iLabelPath);

  // The answer the next message box gives (QAXDlgNfyAnswer); answers queue in order.
  static void AnswerNextMessageBox(int iAnswer);
  // The boxes shown so far, oldest first.
  static const std::vector<QAXMessageBoxLog::Entry>& MessageBoxes();

  // The text snapshot of the tree at iPath; "" when there is none.
  static std::string Snapshot(const char* iPath);

  // Delivers what is queued and runs the delayed destructions (done after each action anyway).
  static void Flush();
};
