// List of feature handles: one reference per element; elements compare by component identity.
#pragma once

#include "QAXISpecObject.h"
#include "QAXListVal.h"
#include "QAX_var.h"

QAXDeclareListVal(QAXISpecObject_var);
