// TIE adapter of QAXIContainerOfDocument: forwards every operation, in slot order.
#pragma once

#include "QAXIContainerOfDocument.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIContainerOfDocument)
  QAXTie0(QAXIContainer*, GetSpecContainer)
QAXEndTIE
    // clang-format on
