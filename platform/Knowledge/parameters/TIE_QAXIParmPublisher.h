// TIE adapter of QAXIParmPublisher: forwards every operation, in slot order.
#pragma once

#include "QAXIParmPublisher.h"
#include "QAXKnowledgeTie.h"

// clang-format off
QAXBeginTIE(QAXIParmPublisher)
  QAXTie1(HRESULT, Append, const QAXISpecObject_var&)
  QAXTie1(HRESULT, RemoveChild, const QAXISpecObject_var&)
  QAXTie2(void, GetDirectChildren, const char*, QAXListValQAXISpecObject_var&)
  QAXTie2(void, GetAllChildren, const char*, QAXListValQAXISpecObject_var&)
  QAXTieConst0(unsigned char, AllowUserAppend)
  QAXTie0(QAXIContainer_var, GetContainer)
  QAXTie2(HRESULT, VisitChildren, QAXIVisitor*, int)
QAXEndTIE
    // clang-format on
