// TIE adapter of QAXIParmValuator: forwards every operation, in slot order.
#pragma once

#include "QAXIFepParm.h"
#include "QAXIParmValuator.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIParmValuator)
  QAXTie0(QAXUnicodeString, Show)
  QAXTie1(HRESULT, AllowLinkRemoval, const QAXIFepParm_var&)
  QAXTie1(HRESULT, RemoveLink, const QAXIFepParm_var&)
QAXEndTIE
    // clang-format on
