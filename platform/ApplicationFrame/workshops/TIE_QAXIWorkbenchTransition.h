// TIE adapter of QAXIWorkbenchTransition.
#pragma once

#include "QAXIWorkbenchTransition.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIWorkbenchTransition)
  QAXTie4(int, DoTransition, const QAXString&, const QAXString&, const QAXString&,
          const QAXString&)
QAXEndTIE
    // clang-format on
