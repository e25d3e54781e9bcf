// TIE adapter of QAXIACatalogDocument.
#pragma once

#include "QAXIACatalogDocument.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIACatalogDocument)
  QAXTie1(HRESULT, get_Application, QAXBaseUnknown*&)
  QAXTie1(HRESULT, get_Parent, QAXBaseUnknown*&)
  QAXTie1(HRESULT, get_Name, BSTR&)
  QAXTie1(HRESULT, put_Name, const BSTR&)
  QAXTie2(HRESULT, GetItem, const BSTR&, QAXBaseUnknown*&)
  QAXTie1(HRESULT, get_FullName, BSTR&)
  QAXTie1(HRESULT, get_Path, BSTR&)
  QAXTie1(HRESULT, get_ReadOnly, short&)
  QAXTie1(HRESULT, get_Saved, short&)
  QAXTie1(HRESULT, get_SeeHiddenElements, short&)
  QAXTie1(HRESULT, put_SeeHiddenElements, short)
  QAXTie1(HRESULT, get_Cameras, QAXBaseUnknown*&)
  QAXTie1(HRESULT, get_Selection, QAXBaseUnknown*&)
  QAXTie1(HRESULT, get_CurrentLayer, BSTR&)
  QAXTie1(HRESULT, put_CurrentLayer, const BSTR&)
  QAXTie1(HRESULT, get_CurrentFilter, BSTR&)
  QAXTie1(HRESULT, put_CurrentFilter, const BSTR&)
  QAXTie2(HRESULT, CreateFilter, const BSTR&, const BSTR&)
  QAXTie1(HRESULT, RemoveFilter, const BSTR&)
  QAXTie2(HRESULT, Indicate2D, const BSTR&, QAXBaseUnknown*&)
  QAXTie3(HRESULT, Indicate3D, QAXBaseUnknown*, const BSTR&, QAXBaseUnknown*&)
  QAXTie2(HRESULT, CreateReferenceFromName, const BSTR&, QAXBaseUnknown*&)
  QAXTie1(HRESULT, NewWindow, QAXBaseUnknown*&)
  QAXTie0(HRESULT, Activate)
  QAXTie0(HRESULT, Save)
  QAXTie1(HRESULT, SaveAs, const BSTR&)
  QAXTie2(HRESULT, ExportData, const BSTR&, const BSTR&)
  QAXTie0(HRESULT, Close)
  QAXTie2(HRESULT, GetWorkbench, const BSTR&, QAXBaseUnknown*&)
  QAXTie2(HRESULT, CreateCatalogFromcsv, const BSTR&, const BSTR&)
  QAXTie6(HRESULT, CreateCatalogFromLibrary, const BSTR&, const BSTR&, const BSTR&, const BSTR&, short, short)
  QAXTie2(HRESULT, CreateChapterFromDesignTable, const BSTR&, const BSTR&)
QAXEndTIE
    // clang-format on
