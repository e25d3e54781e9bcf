// TIE adapter of QAXIDocAlias: forwards every operation, in slot order.
#pragma once

#include "QAXIDocAlias.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIDocAlias)
  QAXTie0(QAXUnicodeString, GetDocAlias)
QAXEndTIE
    // clang-format on
