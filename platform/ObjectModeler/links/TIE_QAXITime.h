// TIE adapter of QAXITime: forwards every operation, in slot order.
#pragma once

#include "QAXITime.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXITime)
  QAXTie1(HRESULT, GetTime, QAXTime&)
QAXEndTIE
    // clang-format on
