// TIE adapter of QAXIExportTypeManager: forwards every operation, in slot order.
#pragma once

#include "QAXIExportTypeManager.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIExportTypeManager)
  QAXTie2(HRESULT, ExportFromFile, QAXUnicodeString, QAXUnicodeString)
  QAXTie2(HRESULT, ExportFromDocument, QAXDocument*, QAXUnicodeString)
QAXEndTIE
    // clang-format on
