/*
 * Edits one knowledge parameter in a row of widgets and turns its value into query text. Build
 * creates the widgets once, and SetParameter later rebinds them to another parameter. The
 * parameter's type drives the rest through TreatmentOf: which operators are offered, whether the
 * value is quoted and whether the row can take part in a full-text search. AddExpression and
 * AddQuickExpression read the parameter and append to a string handed from row to row, so each
 * adds its own joining word only when that string already holds text.
 */
#include "QAXJomFrameKeywordValue.h"

#include <cstdlib>

#include "QAXDlgCombo.h"
#include "QAXDlgEditor.h"
#include "QAXDlgLabel.h"
#include "QAXDlgPushButton.h"
#include "QAXDlgSpinner.h"
#include "QAXEnvironment.h"
#include "QAXFepGlobalFunctions.h"
#include "QAXFepValueServices.h"
#include "QAXIFepParamFrame.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepType.h"
#include "QAXParmDictionary.h"

namespace {

// Compared with the absolute value of the constructor's mode, so -2 is a query row as well, only
// without label.
constexpr int kQueryRow = 2;
constexpr int kRowGridFlags = 30;
constexpr int kEditorWidth = 20;
constexpr int kRebindFlags = 10000;
constexpr long kListCombo = 0x40000;
const QAXUnicodeString kQuote("\"");

enum class Kind { String, Boolean, Textual, Number };

// How a row treats its parameter's type: strings quoted, booleans never searched, the other
// non-numbers (void, feature, law, enumeration) as they stand, numbers with a decimal point.
Kind TreatmentOf(QAXIFepParm* iParameter) {
  // A null parameter gives a null type. The type pointer is compared by identity after its
  // release, not dereferenced.
  QAXIFepType* type = iParameter ? iParameter->GetType() : nullptr;
  if (type)
    type->Release(); // the dictionary's types live for the process
  if (type == QAXParmDictionary::StringType)
    return Kind::String;
  if (type == QAXParmDictionary::BooleanType)
    return Kind::Boolean;
  if (type == QAXParmDictionary::VoidType || type == QAXParmDictionary::FeatureType ||
      type == QAXParmDictionary::LawType || type == QAXParmDictionary::EnumType)
    return Kind::Textual;
  return Kind::Number;
}

// A match at position 0 counts too, hence >= 0 rather than > 0.
bool HasQuote(const QAXUnicodeString& iText) {
  return iText.SearchSubString(kQuote) >= 0;
}

// Returns a factory holding one reference that the caller must release, or null when there is no
// dictionary or no such interface. The AddRef is needed because the local handle drops its own
// reference on return; without it the caller's Release would be one too many.
QAXIFepParmFactory* VolatileFactory() {
  QAXParmDictionary* dictionary = QAXFepGlobalFunctions::GetParmDictionary();
  QAXBaseUnknown* volatiles = dictionary ? dictionary->GetVolatileFactory() : nullptr;
  QAXIFepParmFactory_var factory(volatiles);
  if (volatiles)
    volatiles->Release();
  if (factory)
    factory->AddRef();
  return factory;
}

} // namespace

// The sign of iMode only decides about the label: -2 gives mode 2 with _withLabel 0, and 2 gives
// mode 2 with _withLabel 1. Mode 0 has no negative form, so it has a label in every case.
QAXJomFrameKeywordValue::QAXJomFrameKeywordValue(QAXDialog* iFather, int iMode,
                                                 const QAXString& iName, unsigned long long iStyle)
    : QAXDlgFrame(iFather, iName, static_cast<long>(iStyle | 0x1)), _father(iFather),
      _mode(std::abs(iMode)), _withLabel(iMode >= 0 ? 1 : 0) {
  AddResourcePath("QAXJomCommands.Definition.Keyword", "QAXJomCommands");
}

QAXJomFrameKeywordValue::~QAXJomFrameKeywordValue() = default;

void QAXJomFrameKeywordValue::GetParameter(QAXIFepParm_var& oParameter) const {
  oParameter = _parameter;
}

void QAXJomFrameKeywordValue::SetFamilyName(const QAXUnicodeString& iName) {
  _familyName = iName;
}

QAXDlgLabel* QAXJomFrameKeywordValue::GetDlgLabel() const {
  return _label;
}

QAXDlgCombo* QAXJomFrameKeywordValue::GetOperatorCombo() const {
  return _operator;
}

QAXDlgFrame* QAXJomFrameKeywordValue::GetValueFrame() const {
  return _valueFrame;
}

// Works from the parameter known at this moment. The order matters: the value frame comes before
// the operator combo, because UpdateOperatorList looks up the frame's input widget to listen to
// it.
void QAXJomFrameKeywordValue::Build() {
  if (_built)
    return;
  _built = 1;
  if (_withLabel) {
    const QAXString name =
        _mode != 0 && _parameter ? QAXString(GetName() + "_Name") : QAXString("Value");
    // Made under the father and not under this frame, so it takes no column in the grid laid out
    // below.
    _label = new QAXDlgLabel(_father, name, 0);
    if (_mode == 0 || !_parameter) {
      _label->AddResourcePath("QAXJomCommands.Definition.Keyword.Value", "QAXJomCommands");
    } else if (QAXGetEnv("MULTILEVEL_ATTRIBUTES") && !_familyName.IsEmpty()) {
      // With family name "Body" and parameter "Mass" the title becomes "Body:Mass".
      _label->SetTitle(_familyName + ":" + _parameter->GetName());
    } else {
      _label->SetTitle(_parameter->GetName());
    }
  }

  QAXIFepParm* edited = _parameter;
  // A row without parameter still gets an editor, so that it has a value frame to lay out now and
  // to rebind when SetParameter brings a real one. A volatile real of value 0.0 stands in, and the
  // frame is made insensitive further down.
  if (!edited) {
    QAXIFepParmFactory* factory = VolatileFactory();
    if (factory) {
      _placeholder = factory->CreateReal("r", 0.0);
      if (_placeholder)
        _placeholder->Release(); // the handle keeps its own reference
      factory->Release();
    }
    edited = _placeholder;
  }
  QAXIFepParamFrame_var editing(edited);
  if (editing) {
    _valueFrame = editing->CreateEditor(nullptr, this,
                                        QAXFepNoRename | QAXFepNoLabel | QAXFepWithSpinner |
                                            QAXFepRightAttachment | QAXFepNoFormula,
                                        "Frame");
    if (_valueFrame)
      editing->SetEditorSetting(_valueFrame, kEditorWidth);
    int kind = 0;
    auto* combo = dynamic_cast<QAXDlgCombo*>(InputWidget(kind));
    // An unset String parameter whose editor is a combo starts on that combo's first line.
    if (combo && TreatmentOf(_parameter) == Kind::String && !_parameter->IsSet())
      combo->SetSelectedLine(0, 1);
  }

  // A row has either the operator combo or the Unset button, not both; the other pointer stays
  // null, and the rest of the class tests for that.
  if (_mode == kQueryRow) {
    _operator = new QAXDlgCombo(this, "Operator", kListCombo);
    UpdateOperatorList(1);
  } else {
    _unset = new QAXDlgPushButton(this, "Unset", 0);
    _unset->AddResourcePath("QAXJomCommands.Definition.Keyword.Unset", "QAXJomCommands");
    AddAnalyseNotificationCB(
        _unset, _unset->GetPushBActivateNotification(),
        static_cast<QAXCommandMethod>(&QAXJomFrameKeywordValue::OnUnsetButton));
  }
  // With no parameter the value frame only shows the placeholder, and Unset would have nothing to
  // act on.
  if (!_parameter) {
    if (_valueFrame)
      _valueFrame->SetSensitivity(QAXDlgInsensitive);
    if (_unset)
      _unset->SetSensitivity(QAXDlgInsensitive);
  }

  // A query row puts the operator in column 0 and the value in column 1; any other row puts the
  // value in column 0 and Unset in column 1. Only the value column takes up extra width.
  int column = 0;
  if (_operator)
    _operator->SetGridConstraints(0, column++, 1, 1, kRowGridFlags);
  if (_valueFrame) {
    _valueFrame->SetGridConstraints(0, column, 1, 1, kRowGridFlags);
    SetGridColumnResizable(column, 1);
  }
  // Advances even without a value frame, so Unset keeps column 1 in that case.
  ++column;
  if (_unset)
    _unset->SetGridConstraints(0, column, 1, 1, kRowGridFlags);
}

// Asks whichever parameter is being edited, the real one or else the placeholder, for the widget
// inside the value frame. Callers use oKind to choose the cast, so it is set to 0 before any early
// return.
QAXDialog* QAXJomFrameKeywordValue::InputWidget(int& oKind) const {
  oKind = 0;
  if (!_valueFrame)
    return nullptr;
  QAXIFepParamFrame_var editing(_parameter ? static_cast<QAXIFepParm*>(_parameter)
                                           : static_cast<QAXIFepParm*>(_placeholder));
  return editing ? editing->GetInputWidget(_valueFrame, oKind) : nullptr;
}

// Before Build the parameter is just stored, and Build picks it up. On a built row the existing
// frame is kept and rebound, so pointers obtained from GetValueFrame stay valid.
void QAXJomFrameKeywordValue::SetParameter(const QAXIFepParm_var& iParameter) {
  _parameter = iParameter;
  if (!_built)
    return;
  if (!_parameter) {
    if (_valueFrame)
      _valueFrame->SetSensitivity(QAXDlgInsensitive);
    if (_unset)
      _unset->SetSensitivity(QAXDlgInsensitive);
  } else {
    QAXIFepParamFrame_var editing(_parameter);
    if (editing && _valueFrame) {
      editing->Rebind(_valueFrame, _parameter, kRebindFlags);
      _valueFrame->SetSensitivity(QAXDlgSensitive);
    }
    if (_unset)
      _unset->SetSensitivity(QAXDlgSensitive);
  }
  // Mode 0 keeps its catalog title whatever the parameter. In the other modes a null parameter
  // empties the title.
  if (_mode != 0 && _label)
    _label->SetTitle(_parameter ? _parameter->GetName() : QAXUnicodeString());
  // The new parameter may be of another type, so the operators are filled again. On a row without
  // operator combo this does nothing.
  UpdateOperatorList(0);
}

void QAXJomFrameKeywordValue::UpdateOperatorList(int iSetWidth) {
  if (!_operator)
    return;
  _operator->ClearLines();
  if (_parameter) {
    static const char* const kStringOperators[] = {"", "==", "*="};
    static const char* const kBooleanOperators[] = {"", "=="};
    static const char* const kOtherOperators[] = {"", "==", "<>", ">=", ">", "<", "<="};
    const Kind kind = TreatmentOf(_parameter);
    if (kind == Kind::String)
      for (const char* op : kStringOperators)
        _operator->AppendLine(op);
    else if (kind == Kind::Boolean)
      for (const char* op : kBooleanOperators)
        _operator->AppendLine(op);
    else
      for (const char* op : kOtherOperators)
        _operator->AppendLine(op);
  }
  // Back to the blank line, so an operator chosen for the previous parameter does not carry over
  // to the new one.
  _operator->SetSelectedLine(0, 0);
  int kind = 0;
  QAXDialog* input = InputWidget(kind);
  QAXNotification* changed = nullptr;
  // The kind reported by InputWidget tells which class the widget has, and each class announces a
  // change through its own notification. Kind 0 or an unlisted kind leaves the pointer null and
  // nothing is connected.
  if (kind == QAXFepInputEditor)
    changed = static_cast<QAXDlgEditor*>(input)->GetSelectionChangeNotification();
  else if (kind == QAXFepInputSpinner)
    changed = static_cast<QAXDlgSpinner*>(input)->GetSpinnerModifyNotification();
  else if (kind == QAXFepInputCombo)
    changed = static_cast<QAXDlgCombo*>(input)->GetComboSelectNotification();
  if (changed)
    AddAnalyseNotificationCB(input, changed,
                             static_cast<QAXCommandMethod>(&QAXJomFrameKeywordValue::OnSetAction));
  if (iSetWidth)
    _operator->SetVisibleTextWidth(3);
}

// Entering a value in a query row whose operator is still blank selects "==", since AddExpression
// would otherwise ignore the value. An operator the user has already picked is left alone.
void QAXJomFrameKeywordValue::OnSetAction(QAXCommand*, QAXNotification*, void*) {
  if (_mode != kQueryRow || !_parameter || !_operator)
    return;
  if (_operator->GetSelectedLine() == 0 && _parameter->IsSet() && !ValueText().IsEmpty())
    _operator->SetSelectedLine(1, 1);
}

void QAXJomFrameKeywordValue::OnUnsetButton(QAXCommand*, QAXNotification*, void*) {
  if (_parameter)
    _parameter->Unset();
}

// Only numbers are converted, from decimal comma to decimal point, for example "2,5" to "2.5". A
// comma in a String or enumeration value must survive unchanged.
QAXUnicodeString QAXJomFrameKeywordValue::ValueText() const {
  if (!_parameter || !_parameter->IsSet())
    return QAXUnicodeString();
  QAXUnicodeString text = _parameter->ValueAsString();
  if (TreatmentOf(_parameter) == Kind::Number)
    QAXFepValueServices::ConvertFrenchDoubleToEnglish(text);
  return text;
}

// Every reason to give no item is checked before ioQuery is touched, so a rejected row leaves no
// dangling " AND ". A Number parameter Mass holding 2.5 with operator ">=" gives (x."Mass">=2.5).
void QAXJomFrameKeywordValue::AddExpression(QAXUnicodeString& ioQuery) {
  if (!_parameter)
    return;
  // A row without operator combo compares for equality, while a blank operator in a query row
  // means the keyword is not part of the query.
  QAXUnicodeString op = _operator ? _operator->GetSelectedText() : QAXUnicodeString("==");
  if (op.IsEmpty())
    return;
  const Kind kind = TreatmentOf(_parameter);
  const bool hasValue = _parameter->IsSet() != 0;
  QAXUnicodeString value = hasValue ? ValueText() : QAXUnicodeString("NULL");
  // There is no text to search for in an unset parameter, so "*=" on Name becomes
  // (x."Name"==NULL). NULL stays unquoted because quoted below requires a value.
  if (!hasValue && op == QAXUnicodeString("*="))
    op = "==";
  // An empty String is a legitimate value and gives (x."Name"==""); for the other kinds nothing
  // would follow the operator.
  if (value.IsEmpty() && kind != Kind::String)
    return;
  const QAXUnicodeString name = _parameter->GetName();
  const bool search = op == QAXUnicodeString("*=");
  const bool quoted = search || (kind == Kind::String && hasValue);
  if (HasQuote(name) || (quoted && HasQuote(value)))
    return;
  if (!ioQuery.IsEmpty())
    ioQuery += " AND ";
  const QAXUnicodeString item = QAXUnicodeString("(x.") + kQuote + name + kQuote;
  if (search)
    ioQuery += item + ".Search(" + kQuote + value + kQuote + ")>=0)";
  else if (quoted)
    ioQuery += item + op + kQuote + value + kQuote + ")";
  else
    ioQuery += item + op + value + ")";
}

// Ignores the operator combo. A value set in the row takes precedence over iSearch, so one call
// can search different rows for different texts.
void QAXJomFrameKeywordValue::AddQuickExpression(const QAXUnicodeString& iSearch,
                                                 QAXUnicodeString& ioQuery) {
  if (!_parameter)
    return;
  const Kind kind = TreatmentOf(_parameter);
  if (kind == Kind::Boolean)
    return;
  const QAXUnicodeString value = _parameter->IsSet() ? ValueText() : iSearch;
  if (value.IsEmpty() && kind != Kind::String)
    return;
  const QAXUnicodeString name = _parameter->GetName();
  // The value is placed between quotes for every kind here, so it is checked for every kind,
  // unlike in AddExpression.
  if (HasQuote(name) || HasQuote(value))
    return;
  if (!ioQuery.IsEmpty())
    ioQuery += " OR ";
  const QAXUnicodeString search = QAXUnicodeString(".Search(") + kQuote + value + kQuote + ")>=0)";
  // Search works on text, so other kinds go through ToString first. For "12", a String Name gives
  // (x."Name".Search("12")>=0) and a number Mass gives ( ToString(x."Mass").Search("12")>=0).
  if (kind == Kind::String)
    ioQuery += QAXUnicodeString("(x.") + kQuote + name + kQuote + search;
  else
    ioQuery += QAXUnicodeString(" ( ToString(x.") + kQuote + name + kQuote + ")" + search;
}
