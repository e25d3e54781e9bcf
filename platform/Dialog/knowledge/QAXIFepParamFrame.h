// The editing frame of a knowledge parameter, asked of the parameter: a frame holding one input
// widget through which the user gives the parameter its value. Kinds of input widget:
// 1 a text editor (strings, and numbers without QAXFepWithSpinner), 2 a spinner (integers, reals
// and magnitudes with QAXFepWithSpinner), 3 a combo of the authorised values (any parameter with
// authorised values; booleans offer "true" and "false"). When the user validates the input, the
// parameter is valuated from its text (a text the parameter refuses leaves it unchanged), the
// widget shows the parameter's value text again ("" when unset), and only then do the widget's
// other subscribers hear its notification (editor modify and selection change, spinner modify,
// combo select).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXString.h"
#include "QAX_var.h"

class QAXDialog;
class QAXDlgFrame;
class QAXIFepParm;
class QAXIParmPublisher;

extern const IID IID_QAXIFepParamFrame;

// Options of CreateEditor, or-ed; the frame stores them.
enum QAXFepEditorOption {
  QAXFepNoRename = 0x1,
  QAXFepNoLabel = 0x2,
  QAXFepWithSpinner = 0x4,
  QAXFepRightAttachment = 0x8,
  QAXFepNoFormula = 0x10
};

// Kinds of input widget.
enum QAXFepInputKind { QAXFepInputEditor = 1, QAXFepInputSpinner = 2, QAXFepInputCombo = 3 };

class QAXIFepParamFrame : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // A new frame iName under iFather editing this parameter; iFather owns it (no reference for
  // the caller). Null for a null father. The publisher may be null.
  virtual QAXDlgFrame* CreateEditor(QAXIParmPublisher* iPublisher, QAXDialog* iFather, int iOptions,
                                    const QAXString& iName) = 0;
  // The input widget's visible text width, in characters.
  virtual void SetEditorSetting(QAXDlgFrame* iFrame, int iValue) = 0;
  // The frame edits iOther from now on (its input made again when the kind changes); the flags
  // are stored. E_FAIL for a frame this interface did not make or a null parameter.
  virtual HRESULT Rebind(QAXDlgFrame* iFrame, QAXIFepParm* iOther, int iFlags) = 0;
  // The frame's input widget, without a reference, and its kind; null (kind 0) for a frame this
  // interface did not make.
  virtual QAXDialog* GetInputWidget(QAXDlgFrame* iFrame, int& oKind) = 0;

protected:
  ~QAXIFepParamFrame() override;
};

typedef QAX_var<QAXIFepParamFrame> QAXIFepParamFrame_var;
