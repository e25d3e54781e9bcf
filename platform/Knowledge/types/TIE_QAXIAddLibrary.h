// TIE adapter of QAXIAddLibrary.
#pragma once

#include "QAXIAddLibrary.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIAddLibrary)
  QAXTie0(void, AddLibrary)
QAXEndTIE
    // clang-format on
