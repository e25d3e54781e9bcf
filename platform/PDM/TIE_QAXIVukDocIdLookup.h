// TIE adapter of QAXIVukDocIdLookup: forwards every operation, in slot order.
#pragma once

#include "QAXIVukDocIdLookup.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIVukDocIdLookup)
  QAXTie3(HRESULT, LookupDocId, const QAXUnicodeString&, const QAXUnicodeString&, QAXIDocId*&)
QAXEndTIE
    // clang-format on
