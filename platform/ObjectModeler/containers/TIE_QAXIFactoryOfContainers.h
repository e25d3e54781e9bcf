// TIE adapter of QAXIFactoryOfContainers: forwards every operation, in slot order.
#pragma once

#include "QAXIFactoryOfContainers.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIFactoryOfContainers)
  QAXTie3(QAXBaseUnknown*, CreateContainer, const char*, const char*, const char*)
QAXEndTIE
    // clang-format on
