// TIE adapter of QAXIReporter: forwards every operation, in slot order.
#pragma once

#include "QAXIReporter.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIReporter)
  QAXTie5(HRESULT, AddError, const char*, const char*, int, QAXUnicodeString&, QAXError**)
QAXEndTIE
    // clang-format on
