// TIE adapter of QAXIExternalLinkType: forwards every operation, in slot order.
#pragma once

#include "QAXIExternalLinkType.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIExternalLinkType)
  QAXTie1(HRESULT, GetLinkType, const QAXLinkType*&)
QAXEndTIE
    // clang-format on
