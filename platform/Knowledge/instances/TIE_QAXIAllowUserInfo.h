// TIE adapter of QAXIAllowUserInfo: forwards every operation, in slot order.
#pragma once

#include "QAXIAllowUserInfo.h"
#include "QAXKnowledgeTie.h"

// clang-format off
QAXBeginTIE(QAXIAllowUserInfo)
  QAXTieConst0(QAXUnicodeString, GetComment)
  QAXTie1(HRESULT, SetComment, const QAXUnicodeString&)
  QAXTieConst1(HRESULT, GetURLs, QAXListValQAXUnicodeString&)
  QAXTieConst1(HRESULT, GetNameOfURLs, QAXListValQAXUnicodeString&)
  QAXTieConst1(QAXUnicodeString, GetNameOfURL, int)
  QAXTieConst1(QAXUnicodeString, GetURL, int)
  QAXTie2(HRESULT, SetURL, const QAXUnicodeString&, const QAXUnicodeString&)
  QAXTie1(HRESULT, RemoveURL, int)
  QAXTie1(HRESULT, RemoveURL, const QAXUnicodeString&)
  QAXTie1(HRESULT, RemoveURLByName, const QAXUnicodeString&)
QAXEndTIE
    // clang-format on
