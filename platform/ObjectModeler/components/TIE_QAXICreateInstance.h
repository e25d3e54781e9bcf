// TIE adapter of QAXICreateInstance.
#pragma once

#include "QAXICreateInstance.h"
#include "QAXTie.h"

QAXBeginTIE(QAXICreateInstance) QAXTie1(HRESULT, CreateInstance, void**) QAXEndTIE
