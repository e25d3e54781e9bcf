// TIE adapter of QAXISpecAttrKey: forwards every operation, in slot order.
#pragma once

#include "QAXISpecAttrKey.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXISpecAttrKey)
  QAXTie0(const char*, GetName)
  QAXTie0(int, GetType)
  QAXTie0(int, GetListType)
  QAXTie0(int, GetQuality)
QAXEndTIE
    // clang-format on
