// List of handles on descriptions: one reference per element; elements compare by component
// identity. Declared on the interface alone, so that signatures can name it; using the list needs
// the interface's own header.
#pragma once

#include "QAXListVal.h"
#include "QAX_var.h"

class QAXICatalogDescription;
typedef QAX_var<QAXICatalogDescription> QAXICatalogDescription_var;

QAXDeclareListVal(QAXICatalogDescription_var);
