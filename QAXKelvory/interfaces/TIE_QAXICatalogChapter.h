// TIE adapter of QAXICatalogChapter.
#pragma once

#include "QAXICatalogChapter.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXICatalogChapter)
  QAXTie0(QAXUnicodeString, GetName)
  QAXTie0(unsigned char, IsEndChapter)
  QAXTie0(QAXListValQAXICatalogKeyword_var*, ListKeywords)
  QAXTie1(HRESULT, ListKeywords, QAXListValQAXICatalogKeyword_var*&)
  QAXTie1(QAXICatalogKeyword*, FindKeyword, const QAXUnicodeString&)
  QAXTie2(HRESULT, FindKeyword, const QAXUnicodeString&, QAXICatalogKeyword*&)
  QAXTie3(HRESULT, AddKeyword, const QAXUnicodeString&, const QAXUnicodeString&,
          QAXICatalogKeyword*&)
  QAXTie3(HRESULT, AddKeyword, const QAXUnicodeString&, QAXIFepType*, QAXICatalogKeyword*&)
  QAXTie1(HRESULT, RemoveKeyword, QAXICatalogKeyword*)
  QAXTie2(HRESULT, SetDefaultValue, const QAXUnicodeString&, const QAXUnicodeString&)
  QAXTie2(HRESULT, SetDefaultValue, const QAXUnicodeString&, unsigned char)
  QAXTie2(HRESULT, SetDefaultValue, const QAXUnicodeString&, double)
  QAXTie2(HRESULT, SetDefaultValue, const QAXUnicodeString&, int)
  QAXTie1(HRESULT, UnsetDefaultValue, const QAXUnicodeString&)
  QAXTie2(unsigned char, GetDefaultValue, const QAXUnicodeString&, QAXUnicodeString&)
  QAXTie2(unsigned char, GetDefaultValue, const QAXUnicodeString&, unsigned char&)
  QAXTie2(unsigned char, GetDefaultValue, const QAXUnicodeString&, double&)
  QAXTie2(unsigned char, GetDefaultValue, const QAXUnicodeString&, int&)
  QAXTie1(HRESULT, GetNumberOfDescriptions, int&)
  QAXTie0(QAXListValQAXICatalogDescription_var*, ListDescriptions)
  QAXTie1(HRESULT, ListDescriptions, QAXListValQAXICatalogDescription_var*&)
  QAXTie1(QAXICatalogDescription*, AddDescription, QAXILinkableObject*)
  QAXTie2(HRESULT, AddDescription, QAXICatalogDescription*&, QAXILinkableObject*)
  QAXTie1(HRESULT, RemoveDescription, QAXICatalogDescription*)
  QAXTie1(HRESULT, CreateFamilyFromDesignTable, QAXIDesignTable*)
  QAXTie2(HRESULT, AddPersistentQuery, const QAXUnicodeString&, QAXICatalogPersistentQuery*&)
  QAXTie2(HRESULT, RemovePersistentQuery, QAXICatalogPersistentQuery*, int)
  QAXTie1(HRESULT, ListPersistentQueries, QAXListValQAXICatalogPersistentQuery_var*&)
  QAXTie0(QAXICatalogDescription*, GetDefaultValues)
  QAXTie1(HRESULT, SetIconName, const QAXUnicodeString&)
  QAXTie1(HRESULT, GetIconName, QAXUnicodeString&)
  QAXTie1(HRESULT, SetDictionaryType, const QAXUnicodeString&)
  QAXTie1(HRESULT, GetDictionaryType, QAXUnicodeString&)
  QAXTie2(HRESULT, ImportKeywords, const QAXICatalogChapter_var&,
          const QAXListValQAXICatalogKeyword_var*)
  QAXTie2(HRESULT, RenameKeyword, QAXICatalogKeyword*, const QAXUnicodeString&)
QAXEndTIE
    // clang-format on
