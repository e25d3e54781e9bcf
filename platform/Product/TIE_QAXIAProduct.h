// TIE adapter of QAXIAProduct: forwards every operation, in slot order.
#pragma once

#include "QAXIAProduct.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIAProduct)
  QAXTie1(HRESULT, get_PartNumber, BSTR*)
  QAXTie1(HRESULT, put_PartNumber, BSTR)
  QAXTie1(HRESULT, get_Revision, BSTR*)
  QAXTie1(HRESULT, put_Revision, BSTR)
  QAXTie1(HRESULT, get_Definition, BSTR*)
  QAXTie1(HRESULT, put_Definition, BSTR)
  QAXTie1(HRESULT, get_Nomenclature, BSTR*)
  QAXTie1(HRESULT, put_Nomenclature, BSTR)
QAXEndTIE
    // clang-format on
