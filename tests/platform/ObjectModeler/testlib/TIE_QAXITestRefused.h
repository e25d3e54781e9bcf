// TIE adapter of QAXITestRefused.
#pragma once

#include "QAXITestRefused.h"

QAXBeginTIE(QAXITestRefused) QAXTie0(int, Value) QAXEndTIE
