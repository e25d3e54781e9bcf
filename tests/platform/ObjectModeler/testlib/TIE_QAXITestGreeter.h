// TIE adapter of QAXITestGreeter.
#pragma once

#include "QAXITestGreeter.h"

QAXBeginTIE(QAXITestGreeter) QAXTie0(int, Greet) QAXTie0(int, Calls) QAXEndTIE
