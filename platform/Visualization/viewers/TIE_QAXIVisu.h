// TIE adapter of QAXIVisu: forwards every operation, in slot order.
#pragma once

#include "QAXIVisu.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIVisu)
  QAXTie0(QAXRep*, BuildRep)
  QAXTie0(QAXRep*, GiveRep)
  QAXTie1(void, ModifyRep, QAXNotification*)
  QAXTie0(void, UnreferenceRep)
  QAXTie2(HRESULT, BuildRepPath, QAXRepPath&, QAXPathElement*)
  QAXTie3(HRESULT, BuildHighlightLook, QAXRep*, QAXPathElement*, QAXRepPath*)
  QAXTie1(HRESULT, GetGraphicAttribute, QAXGraphicAttributeSet&)
  QAXTie1(HRESULT, SetGraphicAttribute, const QAXGraphicAttributeSet&)
QAXEndTIE
    // clang-format on
