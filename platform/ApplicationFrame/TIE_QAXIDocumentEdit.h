// TIE adapter of QAXIDocumentEdit: forwards every operation, in slot order.
#pragma once

#include "QAXIDocumentEdit.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIDocumentEdit)
  QAXTie0(void, NotifyOpen)
  QAXTie0(void, NotifyClose)
  QAXTie1(QAXFrmWindow*, CreateDefaultWindow, QAXFrmEditor*)
  QAXTie0(void*, GetEditContext)
  QAXTie0(QAXPathElement, GetActivePath)
QAXEndTIE
    // clang-format on
