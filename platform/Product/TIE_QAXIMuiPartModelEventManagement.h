// TIE adapter of QAXIMuiPartModelEventManagement: forwards every operation, in slot order.
#pragma once

#include "QAXIMuiPartModelEventManagement.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIMuiPartModelEventManagement)
  QAXTie1(HRESULT, NotifyPartModified, QAXBaseUnknown*)
QAXEndTIE
    // clang-format on
