// List of handles on persistent queries: one reference per element; elements compare by component
// identity. Declared on the interface alone, so that signatures can name it; using the list needs
// the interface's own header.
#pragma once

#include "QAXListVal.h"
#include "QAX_var.h"

class QAXICatalogPersistentQuery;
typedef QAX_var<QAXICatalogPersistentQuery> QAXICatalogPersistentQuery_var;

QAXDeclareListVal(QAXICatalogPersistentQuery_var);
