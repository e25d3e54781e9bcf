// TIE adapter of QAXIUnload: forwards every operation, in slot order.
#pragma once

#include "QAXIUnload.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIUnload)
  QAXTie0(HRESULT, Unload)
  QAXTie0(HRESULT, PrepareUnload)
QAXEndTIE
    // clang-format on
