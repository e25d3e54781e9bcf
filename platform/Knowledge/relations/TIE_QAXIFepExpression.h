// TIE adapter of QAXIFepExpression: forwards every operation, in slot order.
#pragma once

#include "QAXIFepExpression.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIFepExpression)
  QAXTie0(QAXUnicodeString, GetBody)
  QAXTie0(QAXIFepSignature*, GetSignature)
QAXEndTIE
    // clang-format on
