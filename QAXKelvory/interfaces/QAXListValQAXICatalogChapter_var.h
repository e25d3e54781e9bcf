// List of handles on chapters: one reference per element; elements compare by component
// identity.
#pragma once

#include "QAXICatalogChapter.h"
#include "QAXListVal.h"
#include "QAX_var.h"

typedef QAX_var<QAXICatalogChapter> QAXICatalogChapter_var;

QAXDeclareListVal(QAXICatalogChapter_var);
