// TIE adapter of QAXICatalogQueryResult.
#pragma once

#include "QAXICatalogQueryResult.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXICatalogQueryResult)
  QAXTie0(QAXICatalogChapter*, GetChapter)
  QAXTie1(HRESULT, GetChapter, QAXICatalogChapter*&)
  QAXTie0(QAXUnicodeString, GetQuery)
  QAXTie0(int, Size)
  QAXTie0(int, GetQueryMode)
  QAXTie0(QAXListValQAXICatalogDescription_var*, AsAList)
  QAXTie1(HRESULT, AsAList, QAXListValQAXICatalogDescription_var*&)
  QAXTie1(QAXICatalogDescription*, DescriptionAt, int)
QAXEndTIE
    // clang-format on
