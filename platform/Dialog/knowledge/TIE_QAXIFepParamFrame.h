// TIE adapter of QAXIFepParamFrame: forwards every operation, in slot order.
#pragma once

#include "QAXIFepParamFrame.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIFepParamFrame)
  QAXTie4(QAXDlgFrame*, CreateEditor, QAXIParmPublisher*, QAXDialog*, int, const QAXString&)
  QAXTie2(void, SetEditorSetting, QAXDlgFrame*, int)
  QAXTie3(HRESULT, Rebind, QAXDlgFrame*, QAXIFepParm*, int)
  QAXTie2(QAXDialog*, GetInputWidget, QAXDlgFrame*, int&)
QAXEndTIE
    // clang-format on
