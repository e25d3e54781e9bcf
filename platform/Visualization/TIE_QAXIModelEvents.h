// TIE adapter of QAXIModelEvents: forwards every operation, in slot order.
#pragma once

#include "QAXIModelEvents.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIModelEvents)
  QAXTie1(HRESULT, Dispatch, QAXNotification&)
  QAXTie0(QAXNotificationDispatcher*, GetDispatcher)
  QAXTie1(HRESULT, ConnectTo, QAXBaseUnknown*)
  QAXTie1(HRESULT, DeconnectFrom, QAXBaseUnknown*)
  QAXTie1(HRESULT, Receive, QAXNotification&)
QAXEndTIE
    // clang-format on
