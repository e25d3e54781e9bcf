// List of component handles: one reference per element; elements compare by component identity.
#pragma once

#include "QAXListVal.h"
#include "QAX_var.h"

QAXDeclareListVal(QAXBaseUnknown_var);
