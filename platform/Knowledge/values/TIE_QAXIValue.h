// TIE adapter of QAXIValue: forwards every operation, in slot order.
#pragma once

#include "QAXIValue.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIValue)
  QAXTie0(int, AsInteger)
  QAXTie0(double, AsReal)
  QAXTie0(QAXFep::Boolean, AsBoolean)
  QAXTie0(QAXUnicodeString, AsString)
  QAXTie0(QAXIFepType*, GetType)
QAXEndTIE
    // clang-format on
