// TIE adapter of QAXINavigateObjectMove: forwards every operation, in slot order.
#pragma once

#include "QAXINavigateObjectMove.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXINavigateObjectMove)
  QAXTie4(HRESULT, CanMove, int, int, int, int)
  QAXTie3(HRESULT, Move, int, int, QAXListValQAXBaseUnknown_var&)
  QAXTie1(HRESULT, GetSortCriteria, QAXListValQAXUnicodeString&)
  QAXTie2(HRESULT, Sort, const QAXUnicodeString&, QAXListValQAXBaseUnknown_var&)
QAXEndTIE
    // clang-format on
