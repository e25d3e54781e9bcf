// TIE adapter of QAXIAlias: forwards every operation, in slot order.
#pragma once

#include "QAXIAlias.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIAlias)
  QAXTie1(void, SetAlias, const QAXUnicodeString&)
  QAXTie0(QAXUnicodeString, GetAlias)
QAXEndTIE
    // clang-format on
