// TIE adapter of QAXIExternalLink: forwards every operation, in slot order.
#pragma once

#include "QAXIExternalLink.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIExternalLink)
  QAXTie1(HRESULT, GetOwner, QAXBaseUnknown*&)
  QAXTie1(HRESULT, GetLinkTypeName, QAXUnicodeString&)
  QAXTie2(HRESULT, GetPointedElement, QAXBaseUnknown*&, int)
  QAXTie1(HRESULT, GetPointingElement, QAXBaseUnknown*&)
  QAXTie1(HRESULT, GetLinkString, QAXUnicodeString&)
  QAXTie1(HRESULT, GetLinkName, _SEQUENCE_octet&)
  QAXTie1(HRESULT, GetScope, int&)
  QAXTie1(HRESULT, GetRelayLink, QAXBaseUnknown*&)
QAXEndTIE
    // clang-format on
