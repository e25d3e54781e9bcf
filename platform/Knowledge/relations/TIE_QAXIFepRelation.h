// TIE adapter of QAXIFepRelation: forwards every operation, in slot order.
#pragma once

#include "QAXIFepRelation.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIFepRelation)
  QAXTie1(void, GetInputs, QAXListValQAXBaseUnknown_var&)
  QAXTie0(QAXUnicodeString, GetBody)
  QAXTie1(void, GetOutputs, QAXListValQAXBaseUnknown_var&)
  QAXTie0(QAXFep::Boolean, IsActive)
  QAXTie0(HRESULT, Activate)
  QAXTie0(HRESULT, Deactivate)
QAXEndTIE
    // clang-format on
