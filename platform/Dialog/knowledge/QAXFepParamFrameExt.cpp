/*
 * Offers the editing-frame interface on a parameter and registers it for the late types.
 * CreateEditor makes the frame; the other operations receive that frame back as a plain
 * QAXDlgFrame and forward to it once a dynamic_cast confirms its class. They keep no state here,
 * so one extension can serve several frames.
 */
#include "QAXFepParamFrameExt.h"

#include "QAXDictionaryMacros.h"
#include "QAXFepParamEditorFrame.h"
#include "QAXIFepParamFrame.h"
#include "QAXIFepParm.h"
#include "TIE_QAXIFepParamFrame.h"

QAXImplementClass(QAXFepParamFrameExt, QAXMetaClass::CodeExtension, QAXBaseUnknown,
                  "VolatileLiteral", "Dialog");
QAXImplementTIE(QAXIFepParamFrame, QAXFepParamFrameExt, 7);
// Document parameters edit the same way; the late type is made known here, whatever the order in
// which the platform's rows run.
[[maybe_unused]] static const int QAXParamFrameOnLiterals =
    (QAXFepParamFrameExt::MetaObject()->SetExtensionOf(QAXDeclareLateType("Literal")), 0);
QAXDictionaryRow(QAXFepParamFrameExt, QAXIFepParamFrame, TIE, nullptr);

QAXFepParamFrameExt::~QAXFepParamFrameExt() = default;

QAXDlgFrame* QAXFepParamFrameExt::CreateEditor(QAXIParmPublisher*, QAXDialog* iFather, int iOptions,
                                               const QAXString& iName) {
  // The parameter is the object being extended, asked for its QAXIFepParm interface; without that
  // interface there is nothing to edit and no frame is made.
  QAXIFepParm_var parameter(GetImpl());
  if (!iFather || !parameter)
    return nullptr;
  return new QAXFepParamEditorFrame(iFather, iName, parameter, iOptions);
}

void QAXFepParamFrameExt::SetEditorSetting(QAXDlgFrame* iFrame, int iValue) {
  // A null frame or one of another class fails the cast, and the call does nothing.
  if (auto* frame = dynamic_cast<QAXFepParamEditorFrame*>(iFrame))
    frame->SetSetting(iValue);
}

HRESULT QAXFepParamFrameExt::Rebind(QAXDlgFrame* iFrame, QAXIFepParm* iOther, int iFlags) {
  auto* frame = dynamic_cast<QAXFepParamEditorFrame*>(iFrame);
  return frame ? frame->Rebind(iOther, iFlags) : E_FAIL;
}

QAXDialog* QAXFepParamFrameExt::GetInputWidget(QAXDlgFrame* iFrame, int& oKind) {
  // Set before the cast, so the caller reads kind 0 when the frame is refused.
  oKind = 0;
  auto* frame = dynamic_cast<QAXFepParamEditorFrame*>(iFrame);
  return frame ? frame->GetInputWidget(oKind) : nullptr;
}
