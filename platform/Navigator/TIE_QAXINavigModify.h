// TIE adapter of QAXINavigModify: forwards every operation, in slot order.
#pragma once

#include "QAXINavigModify.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXINavigModify)
  QAXTie1(void, UpdateElem, QAXNavigInstance*)
  QAXTie1(HRESULT, ModifyShortHelp, const QAXUnicodeString&)
  QAXTie1(void, Select, int)
  QAXTie0(int, IsSelected)
QAXEndTIE
    // clang-format on
