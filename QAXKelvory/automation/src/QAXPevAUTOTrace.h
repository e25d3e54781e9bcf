// The automation trace "PevAUTOTrace" ("Traces for module QAXPevAUTO", to "STDERR"): the catalog
// build and its path resolution write to it. Built when the library loads, destroyed when it
// unloads.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXTrace.h"

ExportedByQAXKelvory extern QAXTrace QAXQAXPevAUTOTrace;
