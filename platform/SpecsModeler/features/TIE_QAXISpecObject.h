// TIE adapter of QAXISpecObject: forwards every operation, in slot order.
#pragma once

#include "QAXISpecObject.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXISpecObject)
  QAXTie0(QAXUnicodeString, GetName)
  QAXTie1(HRESULT, SetName, const QAXUnicodeString&)
  QAXTie0(QAXIContainer*, GetFeatContainer)
  QAXTie0(QAXISpecObject*, GetFather)
  QAXTie0(QAXString, GetFatherAttribute)
  QAXTie0(QAXISpecObject*, GetStartUp)
  QAXTie0(QAXISpecObject*, GetRootStartUp)
  QAXTie4(QAXISpecAttrKey*, AddAttribute, const char*, int, int, int)
  QAXTie1(HRESULT, RemoveAttribute, const char*)
  QAXTie3(QAXISpecObject*, Instanciate, const QAXUnicodeString&, QAXBaseUnknown*, int)
  QAXTie1(HRESULT, RemoveComponent, QAXISpecObject*)
  QAXTie0(HRESULT, ResetToReference)
  QAXTie3(HRESULT, MoveReference, const char*, QAXISpecObject*, const char*)
  QAXTie0(HRESULT, Refresh)
QAXEndTIE
    // clang-format on
