// TIE adapter of QAXIPrtContainer: forwards every operation, in slot order.
#pragma once

#include "QAXIPrtContainer.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIPrtContainer)
  QAXTie0(QAXBaseUnknown*, GetPart)
QAXEndTIE
    // clang-format on
