// TIE adapter of QAXIExternalSourceControl: forwards every operation, in slot order.
#pragma once

#include "QAXIExternalSourceControl.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIExternalSourceControl)
  QAXTie1(HRESULT, SetState, int)
  QAXTie0(int, GetState)
QAXEndTIE
    // clang-format on
