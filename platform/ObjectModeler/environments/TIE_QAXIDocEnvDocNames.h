// TIE adapter of QAXIDocEnvDocNames: forwards every operation, in slot order.
#pragma once

#include "QAXIDocEnvDocNames.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIDocEnvDocNames)
  QAXTie2(HRESULT, GetShortName, QAXIDocId*, QAXUnicodeString&)
QAXEndTIE
    // clang-format on
