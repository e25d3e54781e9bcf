// TIE adapter of QAXISynchronize: forwards every operation, in slot order.
#pragma once

#include "QAXISynchronize.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXISynchronize)
  QAXTie1(HRESULT, IsSynchronized, int&)
  QAXTie0(HRESULT, Synchronize)
  QAXTie1(HRESULT, GetLocalStamp, QAXTime&)
  QAXTie1(HRESULT, GetPointedStamp, QAXTime&)
QAXEndTIE
    // clang-format on
