// Counted document locks and the dirty status. A locked document cannot be removed.
#pragma once

#include "QAXSysTypes.h"

class QAXDocument;

// S_OK, the count grows by one. E_FAIL for a null or dead document.
HRESULT QAXLockDocument(QAXDocument* iDocument);
// S_OK, the count drops by one. At 0: E_FAIL and the soft check "ExpressionCheck:lock count > 0".
HRESULT QAXUnLockDocument(QAXDocument* iDocument);
// S_OK with oDirty 1 when the document changed since it was loaded or saved. E_FAIL for null.
HRESULT QAXGetDocumentDirtyStatus(QAXDocument* iDocument, int& oDirty);
