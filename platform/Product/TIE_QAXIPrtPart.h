// TIE adapter of QAXIPrtPart: forwards every operation, in slot order.
#pragma once

#include "QAXIPrtPart.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIPrtPart)
  QAXTie0(int, IsUpToDate)
  QAXTie0(HRESULT, Update)
  QAXTie0(QAXBaseUnknown*, GetProduct)
QAXEndTIE
    // clang-format on
