// TIE adapter of QAXIExternalLinkValuate: forwards every operation, in slot order.
#pragma once

#include "QAXIExternalLinkValuate.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIExternalLinkValuate)
  QAXTie1(HRESULT, CanBeValuated, QAXUnicodeString&)
  QAXTie2(HRESULT, CanBeValuatedWith, QAXIDocId*, QAXUnicodeString&)
  QAXTie1(HRESULT, Valuate, QAXIDocId*)
QAXEndTIE
    // clang-format on
