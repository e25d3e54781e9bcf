// TIE adapter of QAXIDocId: forwards every operation, in slot order.
#pragma once

#include "QAXIDocId.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIDocId)
  QAXTie0(QAXIDocEnvironment*, GetDocEnvironment)
  QAXTie0(QAXUnicodeString, GetIdentifier)
  QAXTie0(QAXString, GetType)
  QAXTie0(QAXBaseUnknown*, GetStorage)
  QAXTie0(QAXUnicodeString, GetStorageName)
  QAXTie0(QAXUnicodeString, GetPath)
QAXEndTIE
    // clang-format on
