/*
 * Edits one parameter through one child widget, chosen from the parameter's type, its authorised
 * values and the options. MakeInput builds and subscribes the widget, ShowValue copies the
 * parameter into it, and OnInput carries the user's text back and shows the result. Rebind
 * switches parameters, and replaces the widget only when the kind differs. The members that touch
 * the widget find its class by dynamic_cast, so a new kind needs a branch in each of them.
 */
#include "QAXFepParamEditorFrame.h"

#include <cstdio>

#include "QAXDlgCombo.h"
#include "QAXDlgEditor.h"
#include "QAXDlgSpinner.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepParamFrame.h"
#include "QAXIFepType.h"
#include "QAXParmDictionary.h"

namespace {

bool IsNumeric(QAXIFepType* iType) {
  if (!iType)
    return false;
  // Integer and real are recognised by comparing with the dictionary's own type objects; other
  // types count as numeric when they answer to QAXIFepMagnitude.
  if (iType == QAXParmDictionary::IntegerType || iType == QAXParmDictionary::RealType)
    return true;
  QAXIFepMagnitude_var magnitude(iType);
  return !!magnitude;
}

QAXUnicodeString RealText(double iValue) {
  char text[64];
  // %g gives six significant digits and drops trailing zeros: 2.50 reads "2.5" and 1234567 reads
  // "1.23457e+06".
  std::snprintf(text, sizeof text, "%g", iValue);
  return QAXUnicodeString(text);
}

} // namespace

QAXFepParamEditorFrame::QAXFepParamEditorFrame(QAXDialog* iFather, const QAXString& iName,
                                               QAXIFepParm* iParameter, int iOptions)
    : QAXDlgFrame(iFather, iName, 0x80000), _parameter(iParameter), _options(iOptions) {
  MakeInput();
}

QAXFepParamEditorFrame::~QAXFepParamEditorFrame() = default;

QAXDialog* QAXFepParamEditorFrame::GetInputWidget(int& oKind) const {
  oKind = _input ? _kind : 0;
  return _input;
}

int QAXFepParamEditorFrame::KindFor(QAXIFepParm* iParameter) const {
  QAXIFepType_var type(iParameter->GetType());
  if (type)
    type->Release(); // GetType handed out one reference; the handle keeps its own
  // Tested before the spinner option, so an integer with authorised values gets a combo even when
  // QAXFepWithSpinner is set.
  if (iParameter->GetAuthorisedTexts().Size() > 0 || iParameter->GetAuthorisedReals().Size() > 0 ||
      type == QAXParmDictionary::BooleanType)
    return QAXFepInputCombo;
  // The options are bits: 0x6 contains 0x4 and allows a spinner, 0x3 does not. A type that is not
  // numeric still gets the editor.
  if ((_options & QAXFepWithSpinner) && IsNumeric(type))
    return QAXFepInputSpinner;
  return QAXFepInputEditor;
}

void QAXFepParamEditorFrame::MakeInput() {
  _kind = KindFor(_parameter);
  QAXNotification* kind = nullptr;
  if (_kind == QAXFepInputCombo) {
    auto* combo = new QAXDlgCombo(this, "Combo", QAXDlgComboList);
    kind = combo->GetComboSelectNotification();
    _input = combo;
  } else if (_kind == QAXFepInputSpinner) {
    auto* spinner = new QAXDlgSpinner(this, "Spinner", 0);
    kind = spinner->GetSpinnerModifyNotification();
    _input = spinner;
  } else {
    auto* editor = new QAXDlgEditor(this, "Editor", 0);
    kind = editor->GetEditModifyNotification();
    _input = editor;
  }
  // Subscribed right after creation, before a caller can reach the widget through GetInputWidget.
  AddAnalyseNotificationCB(_input, kind,
                           static_cast<QAXCommandMethod>(&QAXFepParamEditorFrame::OnInput));
  // Gives a widget made by Rebind the width set earlier on the old one; on first construction it
  // is 0.
  SetSetting(_setting);
  ShowValue();
}

void QAXFepParamEditorFrame::SetSetting(int iValue) {
  _setting = iValue;
  // A spinner takes no width here; the value is only stored, and applies if a later Rebind makes
  // an editor or a combo.
  if (auto* editor = dynamic_cast<QAXDlgEditor*>(_input))
    editor->SetVisibleTextWidth(iValue);
  else if (auto* combo = dynamic_cast<QAXDlgCombo*>(_input))
    combo->SetVisibleTextWidth(iValue);
}

void QAXFepParamEditorFrame::ShowValue() {
  const QAXUnicodeString shown = _parameter->IsSet() ? _parameter->Show() : QAXUnicodeString();
  if (auto* editor = dynamic_cast<QAXDlgEditor*>(_input)) {
    editor->SetText(shown);
  } else if (auto* spinner = dynamic_cast<QAXDlgSpinner*>(_input)) {
    spinner->SetValue(_parameter->ValueAsReal());
    spinner->SetText(shown);
  } else if (auto* combo = dynamic_cast<QAXDlgCombo*>(_input)) {
    // Read before ClearLines, which resets the selection to -1.
    const int selected = combo->GetSelectedLine();
    combo->ClearLines();
    QAXIFepType_var type(_parameter->GetType());
    if (type)
      type->Release();
    const QAXListValQAXUnicodeString& texts = _parameter->GetAuthorisedTexts();
    const QAXListVal<double>& reals = _parameter->GetAuthorisedReals();
    // Authorised texts win over authorised reals, and both win over the boolean pair. These lists
    // count from 1, the combo's lines from 0.
    if (texts.Size() > 0) {
      for (int i = 1; i <= texts.Size(); ++i)
        combo->AppendLine(texts[i]);
    } else if (reals.Size() > 0) {
      for (int i = 1; i <= reals.Size(); ++i)
        combo->AppendLine(RealText(reals[i]));
    } else if (type == QAXParmDictionary::BooleanType) {
      combo->AppendLine("true");
      combo->AppendLine("false");
    }
    combo->SetText(shown);
    int match = -1;
    for (int i = 0; i < combo->GetLineCount() && match < 0; ++i)
      if (combo->GetLine(i) == shown)
        match = i;
    // A value the lines do not spell (a magnitude with its unit) keeps the line picked.
    combo->SetSelectedLine(match >= 0 ? match : selected, 0);
    // SetSelectedLine has just overwritten the field with the line's text, so the parameter's own
    // text is put back. With line "10" picked and a value shown as "10mm", the line stays selected
    // and the field reads "10mm".
    combo->SetText(shown);
  }
}

HRESULT QAXFepParamEditorFrame::Rebind(QAXIFepParm* iOther, int iFlags) {
  if (!iOther)
    return E_FAIL;
  _parameter = iOther;
  _rebindFlags = iFlags;
  if (KindFor(_parameter) != _kind) {
    // The old input is unsubscribed and detached first because its destruction is only requested
    // here; until then it must not call OnInput for the new parameter. MakeInput then overwrites
    // _input and _kind.
    RemoveAnalyseNotificationCB(_input);
    _input->Detach();
    _input->RequestDelayedDestruction();
    MakeInput();
  } else {
    ShowValue();
  }
  return S_OK;
}

// Reads the text, valuates the parameter, then shows what the parameter now holds, so a refused
// entry is replaced by the previous value. A combo supplies its selected line, not its field.
void QAXFepParamEditorFrame::OnInput(QAXCommand*, QAXNotification*, void*) {
  QAXUnicodeString text;
  if (auto* editor = dynamic_cast<QAXDlgEditor*>(_input))
    text = editor->GetText();
  else if (auto* spinner = dynamic_cast<QAXDlgSpinner*>(_input))
    text = spinner->GetText();
  else if (auto* combo = dynamic_cast<QAXDlgCombo*>(_input))
    text = combo->GetSelectedText();
  _parameter->Valuate(text); // a refused text leaves the parameter as it was
  ShowValue();
}
