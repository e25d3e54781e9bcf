// TIE adapter of QAXIWorkshop: forwards every operation, in slot order.
#pragma once

#include "QAXIWorkshop.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIWorkshop)
  QAXTie0(void, MakeCommandHeaders)
  QAXTie0(QAXCmdWorkshop*, MakeWorkshopDescription)
  QAXTie0(const char*, GetConfigurationInterfaceName)
  QAXTie0(const char*, GetAddinInterfaceName)
QAXEndTIE
    // clang-format on
