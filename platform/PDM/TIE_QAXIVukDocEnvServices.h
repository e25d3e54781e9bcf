// TIE adapter of QAXIVukDocEnvServices: forwards every operation, in slot order.
#pragma once

#include "QAXIVukDocEnvServices.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIVukDocEnvServices)
  QAXTie4(HRESULT, LookupDocuments, const QAXListValQAXUnicodeString&,
          const QAXListValQAXUnicodeString&, QAXListVal<_SEQUENCE_octet>&, const char*)
  QAXTie3(HRESULT, OpenPartAndDocumentFromV_ID, const QAXUnicodeString&, QAXBaseUnknown*&,
          QAXDocument*&)
QAXEndTIE
    // clang-format on
