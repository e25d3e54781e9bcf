// TIE adapter of QAXIObjectPreview: forwards every operation, in slot order.
#pragma once

#include "QAXIObjectPreview.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIObjectPreview)
  QAXTie2(QAXPixelImage*, GetPreview, float, float)
  QAXTie0(int, GetPreviewState)
QAXEndTIE
    // clang-format on
