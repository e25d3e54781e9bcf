// TIE adapter of QAXIPersistStorage: forwards every operation, in slot order.
#pragma once

#include "QAXIPersistStorage.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIPersistStorage)
  QAXTie0(int, IsDirty)
  QAXTie0(int, IsReadOnly)
  QAXTie0(int, IsNew)
  QAXTie0(int, IsSaved)
  QAXTie0(int, IsLoaded)
  QAXTie0(int, IsLocked)
  QAXTie0(int, IsOpen)
  QAXTie0(int, IsUnloaded)
QAXEndTIE
    // clang-format on
