// TIE adapter of QAXIDocEvents: forwards every operation, in slot order.
#pragma once

#include "QAXIDocEvents.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIDocEvents)
  QAXTie4(QAXCallbackId, AddCallback, QAXEventSubscriber*, const char*, QAXSubscriberMethod, void*)
  QAXTie2(void, RemoveCallback, QAXEventSubscriber*, const char*)
QAXEndTIE
    // clang-format on
