// TIE adapter of QAXIAddLibrary.
#pragma once

#include "QAXIAddLibrary.h"
#include "QAXTie.h"

QAXBeginTIE(QAXIAddLibrary) QAXTie0(void, AddLibrary) QAXEndTIE
