// List of handles on chapters: one reference per element; elements compare by component
// identity. Declared on the interface alone, so that signatures can name it; using the list needs
// the interface's own header.
#pragma once

#include "QAXListVal.h"
#include "QAX_var.h"

class QAXICatalogChapter;
typedef QAX_var<QAXICatalogChapter> QAXICatalogChapter_var;

QAXDeclareListVal(QAXICatalogChapter_var);
