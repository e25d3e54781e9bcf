// TIE adapter of QAXInPlaceSite: forwards every operation, in slot order.
#pragma once

#include "QAXInPlaceSite.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXInPlaceSite)
  QAXTie0(int, CanInPlaceActivate)
  QAXTie0(HRESULT, OnInPlaceActivate)
  QAXTie0(HRESULT, OnUIActivate)
  QAXTie0(HRESULT, OnInPlaceDeactivate)
  QAXTie0(HRESULT, OnUIDeactivate)
QAXEndTIE
    // clang-format on
