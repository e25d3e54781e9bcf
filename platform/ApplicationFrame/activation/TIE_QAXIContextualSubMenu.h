// TIE adapter of QAXIContextualSubMenu: forwards its operation.
#pragma once

#include "QAXIContextualSubMenu.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIContextualSubMenu)
  QAXTie0(QAXCmdAccess*, GetContextualSubMenu)
QAXEndTIE
    // clang-format on
