// TIE adapter of QAXIUIActivate: forwards every operation, in slot order.
#pragma once

#include "QAXIUIActivate.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIUIActivate)
  QAXTie1(HRESULT, UIActivate, QAXPathElement*)
  QAXTie1(HRESULT, UIDeactivate, QAXPathElement*)
  QAXTie0(QAXString, GetWorkshop)
  QAXTie0(QAXString, GetDefaultCommand)
  QAXTie0(QAXCmdAccess*, GetContextualMenu)
  QAXTie0(QAXBaseUnknown*, GetGlobalUndo)
  QAXTie0(QAXDocument*, GetDocument)
  QAXTie1(HRESULT, SetDocument, QAXDocument*)
  QAXTie1(HRESULT, SetDropSource, QAXCCPDropSource*)
  QAXTie0(QAXCCPDropSource*, GetDropSource)
  QAXTie1(HRESULT, SetDropTarget, QAXCCPDropTarget*)
  QAXTie0(QAXCCPDropTarget*, GetDropTarget)
  QAXTie1(HRESULT, ChangePathToActivate, QAXPathElement&)
  QAXTie0(HRESULT, ObjectEdition)
QAXEndTIE
    // clang-format on
