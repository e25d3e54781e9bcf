// TIE adapter of QAXIDataObject: forwards every operation, in slot order.
#pragma once

#include "QAXIDataObject.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIDataObject)
  QAXTie2(HRESULT, WriteData, QAXUnicodeString, QAXDataExportDestination*)
  QAXTie0(QAXListValQAXUnicodeString, GetFormats)
  QAXTie1(unsigned char, IsFormatSupported, QAXUnicodeString)
QAXEndTIE
    // clang-format on
