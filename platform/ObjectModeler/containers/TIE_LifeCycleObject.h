// TIE adapter of LifeCycleObject: forwards every operation, in slot order.
#pragma once

#include "LifeCycleObject.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(LifeCycleObject)
  QAXTie1(HRESULT, remove, int)
QAXEndTIE
    // clang-format on
