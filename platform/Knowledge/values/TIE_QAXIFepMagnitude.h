// TIE adapter of QAXIFepMagnitude: forwards every operation, in slot order.
#pragma once

#include "QAXIFepMagnitude.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIFepMagnitude)
  QAXTie0(QAXUnicodeString, GetName)
  QAXTie0(QAXIFepUnit*, GetUnit)
  QAXTie0(QAXIFepUnit*, GetMKSUnit)
  QAXTie1(QAXIFepUnit*, FindUnit, const QAXUnicodeString&)
  QAXTie2(QAXFep::Boolean, ConvertText, const QAXUnicodeString&, double&)
QAXEndTIE
    // clang-format on
