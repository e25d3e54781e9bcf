// List of handles on descriptions: one reference per element; elements compare by component
// identity.
#pragma once

#include "QAXICatalogDescription.h"
#include "QAXListVal.h"
#include "QAX_var.h"

typedef QAX_var<QAXICatalogDescription> QAXICatalogDescription_var;

QAXDeclareListVal(QAXICatalogDescription_var);
