// A list of handles on components: each element holds one reference; elements compare by
// component identity.
#pragma once

#include "QAXListVal.h"
#include "QAX_var.h"

QAXDeclareListVal(QAXBaseUnknown_var);
