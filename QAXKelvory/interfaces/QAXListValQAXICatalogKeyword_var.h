// List of handles on keywords: one reference per element; elements compare by component
// identity. Declared on the interface alone, so that signatures can name it; using the list needs
// the interface's own header.
#pragma once

#include "QAXListVal.h"
#include "QAX_var.h"

class QAXICatalogKeyword;
typedef QAX_var<QAXICatalogKeyword> QAXICatalogKeyword_var;

QAXDeclareListVal(QAXICatalogKeyword_var);
