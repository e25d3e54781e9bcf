// TIE adapter of QAXISearchDocument: forwards every operation, in slot order.
#pragma once

#include "QAXISearchDocument.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXISearchDocument)
  QAXTie2(HRESULT, SearchByName, const QAXUnicodeString&, QAXBaseUnknown*&)
QAXEndTIE
    // clang-format on
