// List of command pointers; owns nothing.
#pragma once

#include "QAXListPtr.h"

class QAXCommand;

QAXDeclareListPtr(QAXCommand);
