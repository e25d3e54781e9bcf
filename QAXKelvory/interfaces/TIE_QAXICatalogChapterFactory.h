// TIE adapter of QAXICatalogChapterFactory.
#pragma once

#include "QAXICatalogChapterFactory.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXICatalogChapterFactory)
  QAXTie3(HRESULT, CreateChapter, const QAXUnicodeString&, unsigned char, QAXICatalogChapter*&)
  QAXTie1(HRESULT, GetRootChapter, QAXICatalogChapter*&)
  QAXTie2(HRESULT, FindChapter, const QAXUnicodeString&, QAXICatalogChapter*&)
  QAXTie2(HRESULT, FindChapters, const QAXUnicodeString&, QAXListValQAXICatalogChapter_var&)
  QAXTie0(QAXListValQAXICatalogChapter_var*, ListChapters)
  QAXTie1(HRESULT, ListChapters, QAXListValQAXICatalogChapter_var*&)
  QAXTie3(HRESULT, RemoveChapter, QAXICatalogChapter*&, QAXUnicodeString&, int)
QAXEndTIE
    // clang-format on
