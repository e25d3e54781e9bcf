// List of texts; texts compare exactly.
#pragma once

#include "QAXListVal.h"
#include "QAXUnicodeString.h"

QAXDeclareListVal(QAXUnicodeString);
