// TIE adapter of QAXITestCounter.
#pragma once

#include "QAXITestCounter.h"

QAXBeginTIE(QAXITestCounter) QAXTie0(int, Next) QAXTie0(int, Calls) QAXEndTIE
