// TIE adapter of QAXInit: forwards every operation, in slot order.
#pragma once

#include "QAXInit.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXInit)
  QAXTie1(void, Init, bool)
  QAXTie1(QAXBaseUnknown*, GetRootContainer, const char*)
QAXEndTIE
    // clang-format on
