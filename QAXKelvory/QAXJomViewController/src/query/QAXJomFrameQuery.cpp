/*
 * Keeps one query text in step between an editable combo, its history and a separate panel. Combo,
 * Reset, Apply and OK all arrive in OnQuery, which tells them apart by client data, stores the
 * text in _query and then sends the notification. The panel is disposable: HideWindow drops it,
 * and the methods that need one test _panel and call BuildSmartQuery again. What must outlive a
 * panel, the chapter and the query text, is therefore held in this frame.
 */
#include "QAXJomFrameQuery.h"

#include <cstdint>

#include "QAXDlgCheckButton.h"
#include "QAXDlgCombo.h"
#include "QAXDlgLabel.h"
#include "QAXDlgPushButton.h"
#include "QAXJomPanelQuery.h"
#include "QAXJomQueryChangedNotification.h"

namespace {

// Client data of OnQuery: what changed the text.
enum QueryCause : intptr_t {
  // Each value must stay distinct, since OnQuery has nothing else to tell its senders apart.
  ComboModified = 1,
  ComboLinePicked = 2,
  PanelApply = 3,
  PanelOK = 4,
  ResetPressed = 10
};

// The number itself travels in the pointer; it points to nothing and OnQuery only casts it back.
void* Cause(QueryCause iCause) {
  return reinterpret_cast<void*>(static_cast<intptr_t>(iCause));
}

// Layout kinds of the toolkit: a line of widgets attached to each other (5), a tabulation the
// widget starts on (1) or ends on (4).
constexpr int kOnTabulation = 1;
// Used on the combo alone, which spans tabulations 0 to 1 while the buttons only start on theirs.
constexpr int kToTabulation = 4;
constexpr int kBesidePrevious = 5;

constexpr long kPanelStyle = 0x2C00;
constexpr long kEditableCombo = 0x140000;

} // namespace

// Makes only the panel. The label, combo and buttons wait for BuildQuery, so the methods below
// have to cope with a null _combo.
QAXJomFrameQuery::QAXJomFrameQuery(unsigned int iOptions, QAXDialog* iFather,
                                   const QAXString& iName, unsigned long long iStyle)
    : QAXDlgFrame(iFather, iName, static_cast<long>(iStyle)), _options(iOptions), _father(iFather) {
  AddResourcePath("QAXJomBrowser.Query", "QAXJomBrowser");
  BuildSmartQuery();
}

QAXJomFrameQuery::~QAXJomFrameQuery() {
  if (_notification)
    _notification->Release();
}

void QAXJomFrameQuery::BuildQuery() {
  if (_built)
    return;
  _built = 1;
  _label = new QAXDlgLabel(_father, "Label", 0);
  _label->AddResourcePath("QAXJomBrowser.Query.Label", "QAXJomBrowser");
  _combo = new QAXDlgCombo(this, "QueryCombo", kEditableCombo);
  _combo->SetVisibleTextWidth(30);
  // Shows a text that was set before the widgets existed. This runs before the combo's callbacks
  // are connected, so filling the field does not come back through OnQuery as a user change.
  SetQueryText(_query, 1);
  AddAnalyseNotificationCB(_combo, _combo->GetComboModifyNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomFrameQuery::OnQuery),
                           Cause(ComboModified));
  AddAnalyseNotificationCB(_combo, _combo->GetComboSelectNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomFrameQuery::OnQuery),
                           Cause(ComboLinePicked));
  _advanced = new QAXDlgPushButton(this, "Advanced", 0);
  _advanced->SetIconName("I_Find");
  AddAnalyseNotificationCB(_advanced, _advanced->GetPushBActivateNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomFrameQuery::OnAdvanced));
  if (_options & QAXJomQueryResetButton) {
    _reset = new QAXDlgPushButton(this, "Reset", 0);
    _reset->SetIconName("I_Erase");
    AddAnalyseNotificationCB(_reset, _reset->GetPushBActivateNotification(),
                             static_cast<QAXCommandMethod>(&QAXJomFrameQuery::OnQuery),
                             Cause(ResetPressed));
  }
  if (_options & QAXJomQueryMultiButton) {
    _multi = new QAXDlgCheckButton(this, "CheckMulti", 0);
    _multi->AddResourcePath("QAXJomBrowser.Query.Multi", "QAXJomBrowser");
    _multi->SetIconName("I_SeeTree");
  }
  // One line: combo, Advanced, then Reset and CheckMulti when present.
  for (QAXDialog* widget : {static_cast<QAXDialog*>(_combo), static_cast<QAXDialog*>(_advanced),
                            static_cast<QAXDialog*>(_reset), static_cast<QAXDialog*>(_multi)})
    SetAttachment(widget, kBesidePrevious, 0, 0);
  SetAttachment(_combo, kOnTabulation, 0, 1);
  SetAttachment(_combo, kToTabulation, 1, 1);
  SetAttachment(_advanced, kOnTabulation, 2, 1);
  SetAttachment(_reset, kOnTabulation, 3, 1);
  // Without Reset the check button takes tabulation 3 in its place, leaving no gap.
  SetAttachment(_multi, kOnTabulation, _reset ? 4 : 3, 1);
}

QAXDlgLabel* QAXJomFrameQuery::GetDlgLabel() const {
  return _label;
}

QAXUnicodeString QAXJomFrameQuery::GetQuery() const {
  return _query;
}

QAXDlgCheckButton* QAXJomFrameQuery::GetCheckMulti() const {
  return _multi;
}

QAXJomPanelQuery* QAXJomFrameQuery::GetPanel() const {
  return _panel;
}

// The reference from creation belongs to this frame and is released in the destructor. Calling
// this is also what switches sending on, as Send tests the same pointer.
QAXNotification* QAXJomFrameQuery::GetQueryChangedNotification() {
  if (!_notification)
    _notification = new QAXJomQueryChangedNotification;
  return _notification;
}

void QAXJomFrameQuery::Send() {
  if (_notification)
    SendNotification(QAXCommand::GetFather(), _notification);
}

void QAXJomFrameQuery::SetQueryText(const QAXUnicodeString& iText, int iInField) {
  _query = iText;
  if (!_combo)
    return;
  // An empty text clears the field only on request and returns before the history code.
  if (iText.IsEmpty()) {
    if (iInField)
      _combo->ClearText();
    return;
  }
  if (iInField)
    _combo->SetText(iText);
  for (int i = 0; i < _combo->GetLineCount(); ++i)
    if (_combo->GetLine(i) == iText)
      return;
  _combo->SetLine(iText, 0, QAXDlgComboInsert);
}

// Without the check button, or with it unchecked, the choice is left to the panel, which settles
// ScopeDefault from the option word.
int QAXJomFrameQuery::Scope() const {
  return _multi && _multi->GetState() == QAXDlgCheck ? QAXJomPanelQuery::ScopeWithSubChapters
                                                     : QAXJomPanelQuery::ScopeDefault;
}

// Handles the combo's causes first and the panel's last. In between, a panel that was taken down
// is made again with the current chapter, so that it is ready for the next use.
void QAXJomFrameQuery::OnQuery(QAXCommand*, QAXNotification*, void* iClientData) {
  const intptr_t cause = reinterpret_cast<intptr_t>(iClientData);
  if (_combo) {
    if (cause == ComboModified) {
      _query = _combo->GetText();
      // The text goes into the history but not back into the field, which the user is still typing
      // in.
      SetQueryText(_query, 0);
      Send();
    } else if (cause == ComboLinePicked) {
      // A picked line is already in the history and in the field, so only _query needs the new
      // text.
      _query = _combo->GetSelectedText();
      Send();
    } else if (cause == ResetPressed) {
      SetQueryText("", 1);
      Send();
    }
  }
  const int scope = Scope();
  if (!_panel) {
    BuildSmartQuery();
    if (_panel)
      _panel->SetCurrentChapter(_chapter, scope);
  }
  if ((cause == PanelApply || cause == PanelOK) && _panel) {
    // The filter has to be read before HideWindow, which sets _panel to null. Apply leaves the
    // panel up, OK takes it down, and both send the text.
    SetQueryText(_panel->GetFilter(), 1);
    if (cause == PanelOK)
      HideWindow();
    Send();
  }
}

// Takes the scope from the check button at the moment of the click.
void QAXJomFrameQuery::OnAdvanced(QAXCommand*, QAXNotification*, void*) {
  const int scope = Scope();
  if (_panel) {
    // The null chapter makes the tabs without touching the panel's keyword lists. Setting the
    // chapter afterwards lists the keywords again, so a check button changed since the last time
    // takes effect.
    _panel->Build(nullptr, 0);
    if (_chapter) {
      _panel->SetCurrentChapter(_chapter, scope);
      _panel->Update();
    }
  } else {
    BuildSmartQuery();
    if (_panel && _chapter)
      _panel->Build(_chapter, scope);
  }
  if (_panel)
    _panel->SetVisibility(QAXDlgShow);
}

void QAXJomFrameQuery::OnClose(QAXCommand*, QAXNotification*, void*) {
  HideWindow();
}

// Overwrites _panel without looking at it, so call it only while _panel is null, as the callers
// here do. The panel is created under the window and then given this frame as its father.
void QAXJomFrameQuery::BuildSmartQuery() {
  _panel = new QAXJomPanelQuery(_options, GetFatherWindow(), "QAXJomPanelQuery", kPanelStyle);
  _panel->SetFather(this);
  AddAnalyseNotificationCB(_panel, _panel->GetDiaAPPLYNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomFrameQuery::OnQuery),
                           Cause(PanelApply));
  AddAnalyseNotificationCB(_panel, _panel->GetDiaOKNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomFrameQuery::OnQuery),
                           Cause(PanelOK));
  AddAnalyseNotificationCB(_panel, _panel->GetWindCloseNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomFrameQuery::OnClose));
  AddAnalyseNotificationCB(_panel, _panel->GetDiaCANCELNotification(),
                           static_cast<QAXCommandMethod>(&QAXJomFrameQuery::OnClose));
}

// The callbacks go first, so nothing more from this panel reaches the frame. Destruction is
// delayed because this usually runs inside one of the panel's own notifications, where deleting it
// at once would pull the object from under its caller.
void QAXJomFrameQuery::HideWindow() {
  if (!_panel)
    return;
  RemoveAnalyseNotificationCB(_panel);
  _panel->RequestDelayedDestruction();
  _panel = nullptr;
}

// The chapter is remembered for panels made later. A hidden panel only gets its lists renewed; its
// rows are updated when OnAdvanced shows it.
void QAXJomFrameQuery::SetCurrentChapter(const QAXICatalogChapter* iChapter) {
  if (!_panel)
    BuildSmartQuery();
  if (!_panel)
    return;
  _chapter = const_cast<QAXICatalogChapter*>(iChapter);
  _panel->SetCurrentChapter(_chapter, QAXJomPanelQuery::ScopeDefault);
  if (_panel->GetVisibility() == QAXDlgShow)
    _panel->Update();
}

void QAXJomFrameQuery::SetKeywordList(const QAXListValQAXICatalogKeyword_var* iKeywords) {
  if (!_panel) {
    BuildSmartQuery();
    if (!_panel)
      return;
    // The chapter must come before the explicit list: the panel drops its lists when it gets a
    // chapter, so the other order would lose iKeywords.
    _panel->SetCurrentChapter(_chapter, QAXJomPanelQuery::ScopeDefault);
  }
  _panel->SetKeywordList(iKeywords);
  if (_panel->GetVisibility() == QAXDlgShow)
    _panel->Update();
}
