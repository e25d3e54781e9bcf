// TIE adapter of QAXIAttributesDescription: forwards every operation, in slot order.
#pragma once

#include "QAXIAttributesDescription.h"
#include "QAXKnowledgeTie.h"

// clang-format off
QAXBeginTIE(QAXIAttributesDescription)
  QAXTieConst1(void, List, QAXListVal<QAXAttributeInfos*>&)
  QAXTieConst2(HRESULT, FindByName, const QAXUnicodeString&, QAXAttributeInfos*&)
  QAXTieConst2(HRESULT, FindByNLSName, const QAXUnicodeString&, QAXAttributeInfos*&)
QAXEndTIE
    // clang-format on
