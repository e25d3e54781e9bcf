// TIE adapter of QAXIDocumentTemplate: forwards every operation, in slot order.
#pragma once

#include "QAXIDocumentTemplate.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIDocumentTemplate)
QAXEndTIE
    // clang-format on
