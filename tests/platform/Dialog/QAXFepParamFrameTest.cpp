// The editing frame of a knowledge parameter: the input each type gets, the parameter valuated
// before the input's other subscribers hear of the change, refused texts, re-binding.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "KelvoryDialogRecorder.h"
#include "QAXDlgCombo.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgEditor.h"
#include "QAXDlgFrame.h"
#include "QAXDlgSpinner.h"
#include "QAXFepGlobalFunctions.h"
#include "QAXIFepParamFrame.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXParmDictionary.h"

namespace {

using namespace kelvory::test;

// The default for Edit. QAXFepWithSpinner is the flag that matters to the input: with it the
// numeric types get a spinner, while RealType without it gets an editor.
constexpr int kRowOptions =
    QAXFepNoRename | QAXFepNoLabel | QAXFepWithSpinner | QAXFepRightAttachment | QAXFepNoFormula;

// Makes parameters through the dictionary's volatile factory and edits them in frames under one
// shown dialog, so the driver reaches a frame as "Dialog/Frame".
class QAXFepParamFrameTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    QAXBaseUnknown* volatiles = QAXFepGlobalFunctions::GetParmDictionary()->GetVolatileFactory();
    // The handle takes its own reference on the factory, so the raw pointer obtained from the
    // dictionary can be released at once.
    _factory = volatiles;
    volatiles->Release();
    _dialog = new QAXDlgDialog(nullptr, "Dialog", 0);
    _dialog->SetVisibility(QAXDlgShow);
  }
  void TearDown() override {
    _dialog->Release();
    DialogTest::TearDown();
  }
  // A parameter of the type named, held by the handle.
  QAXIFepParm_var Parameter(const char* iType, const char* iName) {
    QAXIType* type = nullptr;
    // FindType hands out a reference that is released here once the handle has its own. An unknown
    // type is reported and leaves the pointer null, hence the check before the Release.
    EXPECT_EQ(QAXFepGlobalFunctions::GetParmDictionary()->FindType(iType, type), S_OK) << iType;
    QAXIFepType_var fepType(type);
    if (type)
      type->Release();
    // The handle adds a reference to the one that came with the creation; releasing that one
    // leaves the returned handle as the owner.
    QAXIFepParm_var parameter = _factory->CreateLiteral(fepType, iName);
    if (parameter)
      parameter->Release();
    return parameter;
  }
  // The frame becomes a child of the dialog and goes with it, unless a test detaches it. The
  // result is null when the parameter has no editing interface.
  QAXDlgFrame* Edit(QAXIFepParm* iParameter, int iOptions = kRowOptions) {
    QAXIFepParamFrame_var editing(iParameter);
    EXPECT_TRUE(!!editing);
    return editing ? editing->CreateEditor(nullptr, _dialog, iOptions, "Frame") : nullptr;
  }

  QAXIFepParmFactory_var _factory;
  QAXDlgDialog* _dialog = nullptr;
};

TEST_F(QAXFepParamFrameTest, EachTypeGetsItsInput) {
  struct Row {
    const char* type;
    int options;
    bool authorised;
    int kind;
    const char* input;
  };
  // The input depends on three things: the type, the options and whether authorised values are
  // set. StringType gets an editor in the first row and a combo in the last, where "M6" and "M8"
  // are the only values allowed.
  const Row rows[] = {
      {"StringType", kRowOptions, false, QAXFepInputEditor, "Editor"},
      {"IntegerType", kRowOptions, false, QAXFepInputSpinner, "Spinner"},
      {"RealType", kRowOptions, false, QAXFepInputSpinner, "Spinner"},
      {"Length", kRowOptions, false, QAXFepInputSpinner, "Spinner"},
      {"RealType", QAXFepNoLabel, false, QAXFepInputEditor, "Editor"},
      {"BooleanType", kRowOptions, false, QAXFepInputCombo, "Combo"},
      {"StringType", kRowOptions, true, QAXFepInputCombo, "Combo"},
  };
  for (const Row& row : rows) {
    QAXIFepParm_var parameter = Parameter(row.type, "P");
    ASSERT_TRUE(!!parameter) << row.type;
    // The values are set before the frame is made, so that CreateEditor finds them when it chooses
    // the input.
    if (row.authorised) {
      QAXListValQAXUnicodeString texts;
      texts.Append("M6");
      texts.Append("M8");
      parameter->SetAuthorisedValues(texts);
    }
    QAXDlgFrame* frame = Edit(parameter, row.options);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetName().Str(), "Frame");
    QAXIFepParamFrame_var editing(static_cast<QAXIFepParm*>(parameter));
    int kind = 0;
    QAXDialog* input = editing->GetInputWidget(frame, kind);
    ASSERT_NE(input, nullptr) << row.type;
    EXPECT_EQ(kind, row.kind) << row.type;
    EXPECT_EQ(input->GetName().Str(), row.input) << row.type;
    // Takes this row's frame out of the dialog, so that the next row's "Frame" is the only one of
    // that name.
    frame->Detach();
    frame->Release();
  }
}

TEST_F(QAXFepParamFrameTest, TheParameterHoldsTheValueBeforeOtherSubscribersHear) {
  QAXIFepParm_var length = Parameter("Length", "Length");
  QAXDlgFrame* frame = Edit(length);
  QAXIFepParamFrame_var editing(static_cast<QAXIFepParm*>(length));
  int kind = 0;
  auto* spinner = static_cast<QAXDlgSpinner*>(editing->GetInputWidget(frame, kind));
  // The cast above is right only for a spinner, so the kind is asserted before the pointer is
  // used.
  ASSERT_EQ(kind, QAXFepInputSpinner);
  auto* recorder = new DialogRecorder;
  std::string seen;
  // Reads the parameter at the moment the recorder hears the spinner. Had the frame valuated it
  // later, seen would still hold the old value. The lambda refers to locals of this test, so it
  // must not be called after the test ends.
  recorder->onHeard = [&](const std::string&) { seen = length->Show().ToUTF8(); };
  recorder->Hear(spinner, spinner->GetSpinnerModifyNotification(), "spin");
  EXPECT_EQ(QAXDlgDriver::EnterParameterValue("Dialog/Frame", "12.5mm"), S_OK);
  // 12.5mm is shown in metres, as 0.0125m, and the spinner's text is rewritten in the same form.
  EXPECT_EQ(seen, "0.0125m");
  EXPECT_EQ(spinner->GetText().ToUTF8(), "0.0125m");
  // A text the parameter refuses leaves it as it was; the input shows its value again.
  EXPECT_EQ(QAXDlgDriver::EnterParameterValue("Dialog/Frame", "3 kg"), S_OK);
  // The driver answers S_OK for the refused text too, so the refusal shows only in the unchanged
  // value.
  EXPECT_EQ(length->Show().ToUTF8(), "0.0125m");
  EXPECT_EQ(spinner->GetText().ToUTF8(), "0.0125m");
  // Both entries were heard, the refused one included.
  EXPECT_EQ(recorder->heard.size(), 2u);
  recorder->Release();
}

TEST_F(QAXFepParamFrameTest, AComboOffersTheValuesAllowedAndTakesOnlyThem) {
  QAXIFepParm_var flag = Parameter("BooleanType", "Flag");
  QAXDlgFrame* frame = Edit(flag);
  QAXIFepParamFrame_var editing(static_cast<QAXIFepParm*>(flag));
  int kind = 0;
  auto* combo = static_cast<QAXDlgCombo*>(editing->GetInputWidget(frame, kind));
  ASSERT_EQ(kind, QAXFepInputCombo);
  // A boolean offers two lines, and none is selected while the parameter is unset.
  EXPECT_EQ(combo->GetLineCount(), 2);
  EXPECT_EQ(combo->GetSelectedLine(), -1);
  // Unlike the spinner, a combo refuses a text that is not one of its lines in the driver step
  // itself, and the parameter stays unset.
  EXPECT_EQ(QAXDlgDriver::EnterParameterValue("Dialog/Frame", "maybe"), E_FAIL);
  EXPECT_FALSE(flag->IsSet());
  EXPECT_EQ(QAXDlgDriver::EnterParameterValue("Dialog/Frame", "false"), S_OK);
  EXPECT_TRUE(flag->IsSet());
  EXPECT_EQ(flag->Show().ToUTF8(), "false");
  // "false" is the second line, index 1.
  EXPECT_EQ(combo->GetSelectedLine(), 1);
}

TEST_F(QAXFepParamFrameTest, AReboundFrameEditsTheOtherParameter) {
  QAXIFepParm_var name = Parameter("StringType", "Name");
  QAXIFepParm_var other = Parameter("StringType", "Other");
  // Valuated beforehand, so that the text shown after the re-binding can only come from this
  // parameter.
  other->Valuate(QAXUnicodeString("kept"));
  QAXIFepParm_var count = Parameter("IntegerType", "Count");
  QAXDlgFrame* frame = Edit(name);
  QAXIFepParamFrame_var editing(static_cast<QAXIFepParm*>(name));
  int kind = 0;
  auto* editor = static_cast<QAXDlgEditor*>(editing->GetInputWidget(frame, kind));
  EXPECT_EQ(editing->Rebind(frame, other, 10000), S_OK);
  // Both parameters are strings, so the same editor is kept and only its text changes.
  EXPECT_EQ(editing->GetInputWidget(frame, kind), editor);
  EXPECT_EQ(editor->GetText().ToUTF8(), "kept");
  EXPECT_EQ(QAXDlgDriver::EnterParameterValue("Dialog/Frame", "typed"), S_OK);
  EXPECT_EQ(other->Show().ToUTF8(), "typed");
  // What was typed went to the new parameter alone; the first is no longer bound.
  EXPECT_FALSE(name->IsSet());
  // Another kind of parameter gets another input.
  EXPECT_EQ(editing->Rebind(frame, count, 10000), S_OK);
  // Called for the kind only. The editor pointer belongs to the former input and is not used from
  // here on.
  editing->GetInputWidget(frame, kind);
  EXPECT_EQ(kind, QAXFepInputSpinner);
  EXPECT_EQ(QAXDlgDriver::EnterParameterValue("Dialog/Frame", "7"), S_OK);
  EXPECT_EQ(count->ValueAsInteger(), 7);
  // A frame cannot be bound to no parameter.
  EXPECT_EQ(editing->Rebind(frame, nullptr, 0), E_FAIL);
  // An insensitive frame takes nothing.
  frame->SetSensitivity(QAXDlgInsensitive);
  EXPECT_EQ(QAXDlgDriver::EnterParameterValue("Dialog/Frame", "8"), E_FAIL);
  // Still 7 from the entry before, so the 8 was not taken.
  EXPECT_EQ(count->ValueAsInteger(), 7);
}

TEST_F(QAXFepParamFrameTest, AFrameMadeElsewhereIsNotEdited) {
  QAXIFepParm_var name = Parameter("StringType", "Name");
  QAXIFepParamFrame_var editing(static_cast<QAXIFepParm*>(name));
  auto* plain = new QAXDlgFrame(_dialog, "Plain", 0);
  // Starts at 5 to show that a failed lookup sets the kind to 0 rather than leaving it alone.
  int kind = 5;
  EXPECT_EQ(editing->GetInputWidget(plain, kind), nullptr);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(editing->Rebind(plain, name, 0), E_FAIL);
  // Without a parent no frame is made.
  EXPECT_EQ(editing->CreateEditor(nullptr, nullptr, 0, "Frame"), nullptr);
  EXPECT_EQ(QAXDlgDriver::EnterParameterValue("Dialog/Plain", "x"), E_FAIL);
}

} // namespace
