// TIE adapter of QAXIFepParmFactory: forwards every operation, in slot order.
#pragma once

#include "QAXIFepParmFactory.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIFepParmFactory)
  QAXTie0(HRESULT, InitStartUps)
  QAXTie2(QAXIFepParm*, CreateLiteral, QAXIFepType*, const QAXUnicodeString&)
  QAXTie2(QAXIFepParm*, CreateInteger, const QAXUnicodeString&, int)
  QAXTie2(QAXIFepParm*, CreateReal, const QAXUnicodeString&, double)
  QAXTie2(QAXIFepParm*, CreateBoolean, const QAXUnicodeString&, QAXFep::Boolean)
  QAXTie2(QAXIFepParm*, CreateString, const QAXUnicodeString&, const QAXUnicodeString&)
  QAXTie2(QAXIFepParm*, CreateInstanceLiteral, const QAXUnicodeString&, QAXIInstance*)
QAXEndTIE
    // clang-format on
