// TIE adapter of QAXIDocRoots: forwards every operation, in slot order.
#pragma once

#include "QAXIDocRoots.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIDocRoots)
  QAXTie0(QAXListValQAXBaseUnknown_var*, GetDocRoots)
  QAXTie1(void, SetRoot, QAXBaseUnknown_var)
QAXEndTIE
    // clang-format on
