// TIE adapter of QAXIPDMLog1: forwards every operation, in slot order.
#pragma once

#include "QAXIPDMLog1.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIPDMLog1)
  QAXTie0(HRESULT, Begin)
  QAXTie3(HRESULT, Log, QAXBaseUnknown*, int, const char*)
QAXEndTIE
    // clang-format on
