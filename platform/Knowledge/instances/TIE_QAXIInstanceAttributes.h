// TIE adapter of QAXIInstanceAttributes: forwards every operation, in slot order.
#pragma once

#include "QAXIInstanceAttributes.h"
#include "QAXKnowledgeTie.h"

// clang-format off
QAXBeginTIE(QAXIInstanceAttributes)
  QAXTie2(HRESULT, SetValue, const QAXUnicodeString&, const QAXIValue_var&)
  QAXTie1(QAXIValue*, GetValue, const QAXUnicodeString&)
  QAXTieConst0(QAXIInstance*, GetOwner)
QAXEndTIE
    // clang-format on
