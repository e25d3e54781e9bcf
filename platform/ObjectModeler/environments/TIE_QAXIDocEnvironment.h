// TIE adapter of QAXIDocEnvironment: forwards every operation, in slot order.
#pragma once

#include "QAXIDocEnvironment.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIDocEnvironment)
  QAXTie0(QAXString, GetName)
  QAXTie2(HRESULT, GetDisplayName, QAXIDocId*, QAXUnicodeString&)
  QAXTie2(HRESULT, FindDocument, QAXIDocId*, QAXDocument*&)
  QAXTie3(HRESULT, FindObject, QAXIDocId*, const _SEQUENCE_octet&, QAXBaseUnknown*&)
QAXEndTIE
    // clang-format on
