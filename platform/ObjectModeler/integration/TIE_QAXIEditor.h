// TIE adapter of QAXIEditor: forwards every operation, in slot order.
#pragma once

#include "QAXIEditor.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIEditor)
  QAXTie0(QAXFrmEditor*, GetEditor)
QAXEndTIE
    // clang-format on
