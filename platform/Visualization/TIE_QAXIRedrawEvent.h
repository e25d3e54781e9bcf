// TIE adapter of QAXIRedrawEvent: forwards every operation, in slot order.
#pragma once

#include "QAXIRedrawEvent.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIRedrawEvent)
  QAXTie0(HRESULT, BeginRedraw)
  QAXTie0(HRESULT, EndRedraw)
  QAXTie0(HRESULT, RedrawAll)
  QAXTie0(HRESULT, RedrawChildren)
  QAXTie0(HRESULT, RedrawNode)
  QAXTie0(HRESULT, Redraw)
  QAXTie0(HRESULT, RedrawFather)
  QAXTie0(HRESULT, RedrawLabel)
  QAXTie0(HRESULT, RedrawHierarchy)
QAXEndTIE
    // clang-format on
