// TIE adapter of QAXIBreak: forwards every operation, in slot order.
#pragma once

#include "QAXIBreak.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIBreak)
  QAXTie1(HRESULT, GetBreakStatus, int&)
  QAXTie0(HRESULT, Break)
QAXEndTIE
    // clang-format on
