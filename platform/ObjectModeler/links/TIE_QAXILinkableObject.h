// TIE adapter of QAXILinkableObject: forwards every operation, in slot order.
#pragma once

#include "QAXILinkableObject.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXILinkableObject)
  QAXTie0(QAXDocument*, GetDocument)
  QAXTie2(HRESULT, GetLinkName, _SEQUENCE_octet&, int)
QAXEndTIE
    // clang-format on
