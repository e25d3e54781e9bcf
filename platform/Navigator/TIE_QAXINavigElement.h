// TIE adapter of QAXINavigElement: forwards every operation, in slot order.
#pragma once

#include "QAXINavigElement.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXINavigElement)
  QAXTie0(void, ProcessAfterSelect)
  QAXTie0(void, ProcessAfterExtSelect)
  QAXTie0(void, ProcessAfterAction)
  QAXTie0(void, ProcessAfterExpand)
  QAXTie0(void, ProcessAfterMethod)
  QAXTie0(QAXBaseUnknown*, GetFatherContainer)
  QAXTie0(HRESULT, Update)
  QAXTie0(QAXNavigController*, GetController)
  QAXTie0(QAXNavigInstance*, GetAssociatedInstance)
  QAXTie0(HRESULT, Remove)
  QAXTie1(void, SetMarked, int)
  QAXTie0(int, GetMarked)
QAXEndTIE
    // clang-format on
