// TIE adapter of QAXIFepRelationFactory: forwards every operation, in slot order.
#pragma once

#include "QAXIFepRelationFactory.h"
#include "QAXKnowledgeTie.h"

// clang-format off
QAXBeginTIE(QAXIFepRelationFactory)
  QAXKnowledgeTie8(QAXIFepRelation*, CreateFormula, const QAXUnicodeString&, const QAXUnicodeString&,
          const QAXUnicodeString&, QAXIFepParm*, const QAXListValQAXBaseUnknown_var*,
          const QAXUnicodeString&, QAXIParmPublisher*, QAXFep::Boolean)
  QAXTie4(QAXBaseUnknown*, CreateFunction, const QAXUnicodeString&, const QAXUnicodeString&,
          const QAXUnicodeString&, const QAXUnicodeString&)
  QAXTie5(QAXIDesignTable*, CreateDesignTable, const QAXUnicodeString&, const QAXUnicodeString&,
          const QAXUnicodeString&, int, int)
QAXEndTIE
    // clang-format on
