// TIE adapter of QAXINavigateObject: forwards every operation, in slot order.
#pragma once

#include "QAXINavigateObject.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXINavigateObject)
  QAXTie0(QAXListValQAXUnicodeString*, GetIdentificators)
  QAXTie0(QAXListValQAXBaseUnknown_var*, GetChildren)
QAXEndTIE
    // clang-format on
