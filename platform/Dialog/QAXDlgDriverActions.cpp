// The driver's user actions: each checks what it acts on, then changes the widget and sends what
// the change causes, as one action of the toolkit.
#include <algorithm>

#include "QAXDialog.h"
#include "QAXDlgCheckButton.h"
#include "QAXDlgCombo.h"
#include "QAXDlgContextualMenu.h"
#include "QAXDlgDelivery.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgEditor.h"
#include "QAXDlgMultiList.h"
#include "QAXDlgPushButton.h"
#include "QAXDlgPushItem.h"
#include "QAXDlgSpinner.h"
#include "QAXDlgTabContainer.h"
#include "QAXDlgTabPage.h"
#include "QAXFepParamEditorFrame.h"
#include "QAXIFepParamFrame.h"

namespace {

// The widget of kind W at iPath that the user can reach and that iAccept takes, then iAction as
// one action; E_FAIL, nothing done, otherwise.
template <class W, class Accept, class Action>
HRESULT On(const char* iPath, Accept iAccept, Action iAction) {
  // A missing dialog and one of another kind both give null here. The checks run before the action
  // opens and before the gate is asked, so a refusal sends nothing.
  auto* widget = dynamic_cast<W*>(QAXDlgDriver::Find(iPath));
  if (!widget || !widget->IsReachable() || !iAccept(widget))
    return E_FAIL;
  return QAXDlgDelivery::RunUserAction([&] { iAction(widget); });
}

template <class W, class Action> HRESULT On(const char* iPath, Action iAction) {
  return On<W>(
      iPath, [](W*) { return true; }, iAction);
}

// Runs inside an action, so both notifications go out at once in this order. An error escaping the
// first Send leaves the action, and the selection change is then not sent.
void ValidateEditor(QAXDlgEditor* iEditor) {
  QAXDlgDelivery::Send(iEditor, iEditor->GetEditModifyNotification());
  QAXDlgDelivery::Send(iEditor, iEditor->GetSelectionChangeNotification());
}

void ValidateSpinner(QAXDlgSpinner* iSpinner) {
  // The value must be read from the field before the notification, so that modify callbacks see
  // the new value and not the one before typing.
  iSpinner->TakeValueFromText();
  QAXDlgDelivery::Send(iSpinner, iSpinner->GetSpinnerModifyNotification());
}

// The caller must have checked iLine. The line is set first, so select callbacks already find it
// selected.
void PickLine(QAXDlgCombo* iCombo, int iLine) {
  iCombo->SetSelectedLine(iLine, 0);
  QAXDlgDelivery::Send(iCombo, iCombo->GetComboSelectNotification());
}

// The menu at iPath, or the contextual menu of the dialog at iPath; null when none.
QAXDlgContextualMenu* MenuAt(const char* iPath) {
  // Lets callers name either the menu or its owner. Only direct children are searched and the
  // first menu wins; it may be hidden, which IsOpen checks afterwards.
  QAXDialog* found = QAXDlgDriver::Find(iPath);
  if (auto* menu = dynamic_cast<QAXDlgContextualMenu*>(found))
    return menu;
  if (found)
    for (QAXDialog* child : found->GetChildren())
      if (auto* menu = dynamic_cast<QAXDlgContextualMenu*>(child))
        return menu;
  return nullptr;
}

// A shown menu whose owner the user can reach.
bool IsOpen(QAXDlgContextualMenu* iMenu) {
  return iMenu && iMenu->GetVisibility() == QAXDlgShow &&
         (!iMenu->GetFather() || iMenu->GetFather()->IsReachable());
}

// A list of 3 lines accepts 0 to 2; an empty list accepts none.
bool InRange(const QAXDlgMultiList* iList, int iLine) {
  return iLine >= 0 && iLine < iList->GetLineCount();
}

} // namespace

HRESULT QAXDlgDriver::TypeText(const char* iPath, const QAXUnicodeString& iText) {
  QAXDialog* field = Find(iPath);
  auto* combo = dynamic_cast<QAXDlgCombo*>(field);
  // The combo is tested here because a combo that is not editable has no field to type in. A null
  // field makes both casts null, and a reachable widget of some other kind falls through to E_FAIL
  // at the end.
  if (!field || !field->IsReachable() || (combo && !combo->IsEditable()))
    return E_FAIL;
  if (auto* editor = dynamic_cast<QAXDlgEditor*>(field))
    return QAXDlgDelivery::RunUserAction([&] { editor->SetText(iText); });
  if (auto* spinner = dynamic_cast<QAXDlgSpinner*>(field))
    return QAXDlgDelivery::RunUserAction([&] { spinner->SetText(iText); });
  if (combo)
    return QAXDlgDelivery::RunUserAction([&] { combo->SetText(iText); });
  return E_FAIL;
}

// Takes the same widgets as TypeText and reads whatever the field holds now, so it can be called
// again without typing and sends its notifications each time.
HRESULT QAXDlgDriver::Validate(const char* iPath) {
  QAXDialog* field = Find(iPath);
  auto* combo = dynamic_cast<QAXDlgCombo*>(field);
  if (!field || !field->IsReachable() || (combo && !combo->IsEditable()))
    return E_FAIL;
  if (auto* editor = dynamic_cast<QAXDlgEditor*>(field))
    return QAXDlgDelivery::RunUserAction([&] { ValidateEditor(editor); });
  if (auto* spinner = dynamic_cast<QAXDlgSpinner*>(field))
    return QAXDlgDelivery::RunUserAction([&] { ValidateSpinner(spinner); });
  if (combo)
    return QAXDlgDelivery::RunUserAction(
        [&] { QAXDlgDelivery::Send(combo, combo->GetComboModifyNotification()); });
  return E_FAIL;
}

HRESULT QAXDlgDriver::TypeAndValidate(const char* iPath, const QAXUnicodeString& iText) {
  // Typing and validating are two user actions: the gate is asked and the end hook called for
  // each, and the path is resolved again. When the second is refused, the typed text stays in the
  // field.
  const HRESULT typed = TypeText(iPath, iText);
  return FAILED(typed) ? typed : Validate(iPath);
}

HRESULT QAXDlgDriver::Press(const char* iPath) {
  return On<QAXDlgPushButton>(iPath, [](QAXDlgPushButton* b) {
    QAXDlgDelivery::Send(b, b->GetPushBActivateNotification());
  });
}

HRESULT QAXDlgDriver::PressOK(const char* iPath) {
  // The OK button has a sensitivity of its own, apart from the dialog's, so a reachable dialog can
  // still refuse. Only the notification is sent here; hiding or closing is left to the callbacks.
  return On<QAXDlgDialog>(
      iPath, [](QAXDlgDialog* d) { return d->GetOKSensitivity() != QAXDlgInsensitive; },
      [](QAXDlgDialog* d) { QAXDlgDelivery::Send(d, d->GetDiaOKNotification()); });
}

HRESULT QAXDlgDriver::PressApply(const char* iPath) {
  return On<QAXDlgDialog>(
      iPath, [](QAXDlgDialog* d) { return d->GetApplySensitivity() != QAXDlgInsensitive; },
      [](QAXDlgDialog* d) { QAXDlgDelivery::Send(d, d->GetDiaAPPLYNotification()); });
}

HRESULT QAXDlgDriver::PressCancel(const char* iPath) {
  // Needs only a reachable dialog, with no button sensitivity to check as for OK and Apply.
  return On<QAXDlgDialog>(
      iPath, [](QAXDlgDialog* d) { QAXDlgDelivery::Send(d, d->GetDiaCANCELNotification()); });
}

HRESULT QAXDlgDriver::CloseWindow(const char* iPath) {
  return On<QAXDlgDialog>(
      iPath, [](QAXDlgDialog* d) { QAXDlgDelivery::Send(d, d->GetWindCloseNotification()); });
}

HRESULT QAXDlgDriver::Toggle(const char* iPath) {
  return On<QAXDlgCheckButton>(iPath, [](QAXDlgCheckButton* b) {
    // Any state other than QAXDlgCheck becomes checked. The state changes before the notification,
    // so callbacks read the new one.
    b->SetState(b->GetState() == QAXDlgCheck ? QAXDlgUncheck : QAXDlgCheck);
    QAXDlgDelivery::Send(b, b->GetCheckModifyNotification());
  });
}

HRESULT QAXDlgDriver::SelectComboLine(const char* iPath, int iLine) {
  // The lambdas capture by reference, which holds because On finishes with them before it returns.
  return On<QAXDlgCombo>(
      iPath, [&](QAXDlgCombo* c) { return iLine >= 0 && iLine < c->GetLineCount(); },
      [&](QAXDlgCombo* c) { PickLine(c, iLine); });
}

HRESULT QAXDlgDriver::SelectLines(const char* iPath, const std::vector<int>& iLines) {
  return On<QAXDlgMultiList>(
      iPath,
      [&](QAXDlgMultiList* l) {
        // One line out of range refuses the whole call: {0,5} on a list of 3 lines changes
        // nothing. An empty iLines passes and leaves an empty selection.
        return std::all_of(iLines.begin(), iLines.end(), [&](int i) { return InRange(l, i); });
      },
      [&](QAXDlgMultiList* l) {
        // However many lines are given, a single select notification follows the complete change.
        l->SetSelectedLines(iLines);
        QAXDlgDelivery::Send(l, l->GetListSelectNotification());
      });
}

HRESULT QAXDlgDriver::DoubleClick(const char* iPath, int iLine) {
  return On<QAXDlgMultiList>(
      iPath, [&](QAXDlgMultiList* l) { return InRange(l, iLine); },
      [&](QAXDlgMultiList* l) {
        // The selection is replaced and announced before the activation, so activate callbacks can
        // rely on what select callbacks set up. The line is checked once, before either runs.
        l->SetSelectedLines({iLine});
        QAXDlgDelivery::Send(l, l->GetListSelectNotification());
        QAXDlgDelivery::Send(l, l->GetListActivateNotification());
      });
}

HRESULT QAXDlgDriver::ClickColumnTitle(const char* iPath, int iColumn) {
  return On<QAXDlgMultiList>(
      iPath, [&](QAXDlgMultiList* l) { return iColumn >= 0 && iColumn < l->GetColumnCount(); },
      [&](QAXDlgMultiList* l) {
        // Sorting and the selected column are both settled before the notification, so callbacks
        // see the rows in their final order and know which column was clicked.
        l->SortColumn(iColumn);
        l->SetSelectedColumn(iColumn);
        QAXDlgDelivery::Send(l, l->GetListColumnActivateNotification());
      });
}

HRESULT QAXDlgDriver::ResizeList(const char* iPath, int iLines) {
  // Zero visible lines is accepted; only a negative count is refused.
  return On<QAXDlgMultiList>(
      iPath, [&](QAXDlgMultiList*) { return iLines >= 0; },
      [&](QAXDlgMultiList* l) {
        l->SetVisibleLineCount(iLines);
        QAXDlgDelivery::Send(l, l->GetListResizeNotification());
      });
}

HRESULT QAXDlgDriver::RightClick(const char* iPath, int iLine) {
  // Minus one passes even on an empty list, where InRange would refuse every line.
  return On<QAXDlgMultiList>(
      iPath, [&](QAXDlgMultiList* l) { return iLine == -1 || InRange(l, iLine); },
      [&](QAXDlgMultiList* l) {
        l->SetContextualLine(iLine);
        // Only the first contextual menu among the children is shown. Without one the action still
        // succeeds, with the contextual line set.
        for (QAXDialog* child : l->GetChildren())
          if (auto* menu = dynamic_cast<QAXDlgContextualMenu*>(child)) {
            menu->Show();
            break;
          }
      });
}

HRESULT QAXDlgDriver::ChooseMenuItem(const char* iPath, const char* iItem) {
  QAXDlgContextualMenu* menu = MenuAt(iPath);
  if (!IsOpen(menu) || !iItem)
    return E_FAIL;
  // The name is looked up among the menu's direct children, and a child that is not a push item is
  // refused like a missing one.
  auto* item = dynamic_cast<QAXDlgPushItem*>(menu->FindChild(iItem));
  if (!item || item->GetSensitivity() == QAXDlgInsensitive)
    return E_FAIL;
  return QAXDlgDelivery::RunUserAction([&] {
    // The notification must come before Hide, which destroys the items: in the other order item
    // would no longer be valid when sent from.
    QAXDlgDelivery::Send(item, item->GetMenuIActivateNotification());
    menu->Hide();
  });
}

HRESULT QAXDlgDriver::DismissMenu(const char* iPath) {
  QAXDlgContextualMenu* menu = MenuAt(iPath);
  if (!IsOpen(menu))
    return E_FAIL;
  return QAXDlgDelivery::RunUserAction([&] { menu->Hide(); });
}

HRESULT QAXDlgDriver::ChooseTab(const char* iPath, const char* iPage) {
  // Used once to accept and again inside the action, so the page is looked up afresh after the
  // gate has run. A null iPage matches no page, and the first page of a name wins.
  auto pageOf = [&](QAXDlgTabContainer* c) -> QAXDlgTabPage* {
    for (QAXDlgTabPage* page : c->GetPages())
      if (iPage && page->GetName() == iPage)
        return page;
    return nullptr;
  };
  return On<QAXDlgTabContainer>(
      iPath, [&](QAXDlgTabContainer* c) { return pageOf(c) != nullptr; },
      [&](QAXDlgTabContainer* c) {
        c->SetSelectedPage(pageOf(c), 0);
        QAXDlgDelivery::Send(c, c->GetTabSelectNotification());
      });
}

HRESULT QAXDlgDriver::EnterParameterValue(const char* iPath, const QAXUnicodeString& iText) {
  auto* frame = dynamic_cast<QAXFepParamEditorFrame*>(Find(iPath));
  int kind = 0;
  QAXDialog* input = frame ? frame->GetInputWidget(kind) : nullptr;
  // A non-null input implies a non-null frame, so the last test may use it. The frame's own
  // insensitivity refuses the entry even when the input itself is reachable.
  if (!input || !input->IsReachable() || frame->GetSensitivity() == QAXDlgInsensitive)
    return E_FAIL;
  if (auto* combo = dynamic_cast<QAXDlgCombo*>(input)) {
    int line = -1;
    for (int i = 0; i < combo->GetLineCount() && line < 0; ++i)
      if (combo->GetLine(i) == iText)
        line = i;
    if (line < 0)
      return E_FAIL;
    return QAXDlgDelivery::RunUserAction([&] { PickLine(combo, line); });
  }
  if (auto* spinner = dynamic_cast<QAXDlgSpinner*>(input))
    return QAXDlgDelivery::RunUserAction([&] {
      // Text and validation share one action here, unlike TypeAndValidate, so the gate is asked
      // once and what callbacks queue waits until both steps are done.
      spinner->SetText(iText);
      ValidateSpinner(spinner);
    });
  if (auto* editor = dynamic_cast<QAXDlgEditor*>(input))
    return QAXDlgDelivery::RunUserAction([&] {
      editor->SetText(iText);
      ValidateEditor(editor);
    });
  return E_FAIL;
}
