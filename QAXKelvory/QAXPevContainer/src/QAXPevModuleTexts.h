// Texts the model module builds when the library loads, for the library's own use: the names of
// the builder's and the editor's message catalogs, and the scratch texts of the name services.
#pragma once

#include "QAXString.h"
#include "QAXUnicodeString.h"

extern const QAXString QAXCatalogBatchBuilderMsg; // "QAXCatalogBatchBuilder_msg"
extern const QAXString QAXCatalogEditorMsg;       // "QAXCatalogEditor_msg"
extern const QAXUnicodeString QAXPevDotText;      // "."
extern const QAXUnicodeString QAXPevEmptyText;    // ""
