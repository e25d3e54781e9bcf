// TIE adapter of QAXICatalogQuery.
#pragma once

#include "QAXICatalogQuery.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXICatalogQuery)
  QAXTie2(QAXICatalogQueryResult*, RunQuery, const QAXUnicodeString&, int)
  QAXTie3(HRESULT, RunQuery, QAXICatalogQueryResult*&, const QAXUnicodeString&, int)
  QAXTie1(QAXICatalogDescription*, FindFirstDescription, const QAXUnicodeString&)
  QAXTie3(HRESULT, IsDescriptionMatching, unsigned char&, QAXICatalogDescription*,
          const QAXUnicodeString&)
QAXEndTIE
    // clang-format on
