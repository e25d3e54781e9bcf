// List of handles on keywords: one reference per element; elements compare by component
// identity. Declared ahead of the interface, which signatures name by this list alone: a file
// that includes this header must include the interface's own header too, since copies of the
// list count references.
#pragma once

#include "QAXListVal.h"
#include "QAX_var.h"

class QAXICatalogKeyword;
typedef QAX_var<QAXICatalogKeyword> QAXICatalogKeyword_var;

QAXDeclareListVal(QAXICatalogKeyword_var);
