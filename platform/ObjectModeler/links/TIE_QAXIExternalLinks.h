// TIE adapter of QAXIExternalLinks: forwards every operation, in slot order.
#pragma once

#include "QAXIExternalLinks.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIExternalLinks)
  QAXTie1(HRESULT, ListExternalLinks, QAXListValQAXBaseUnknown_var&)
QAXEndTIE
    // clang-format on
