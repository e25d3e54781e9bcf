// TIE adapter of QAXISaveLoadError: forwards every operation, in slot order.
#pragma once

#include "QAXISaveLoadError.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXISaveLoadError)
  QAXTie0(void, Reset)
  QAXTie0(int, HasError)
  QAXTie1(void, GetErrorText, QAXUnicodeString&)
QAXEndTIE
    // clang-format on
