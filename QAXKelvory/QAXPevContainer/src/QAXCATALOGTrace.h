// The document trace "CATALOGTrace" ("Traces for document CatalogDocument", to "STDERR"). Built
// when the library loads, destroyed when it unloads; nothing in the library writes to it.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXTrace.h"

ExportedByQAXKelvory extern QAXTrace QAXCATALOGTrace;
