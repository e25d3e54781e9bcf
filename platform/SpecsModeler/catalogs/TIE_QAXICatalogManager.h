// TIE adapter of QAXICatalogManager: forwards every operation, in slot order.
#pragma once

#include "QAXICatalogManager.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXICatalogManager)
  QAXTie3(HRESULT, OpenCatalog, const QAXUnicodeString&, const char*, void**)
  QAXTie3(HRESULT, OpenCatalog, const QAXUnicodeString&, const IID&, void**)
QAXEndTIE
    // clang-format on
