// The process-wide clipboard (no system clipboard): one object in one format. Setting needs the
// clipboard open; the clipboard holds one reference on its object. A fresh session empties and
// closes it.
#pragma once

#include "QAXString.h"
#include "QAXSysTypes.h"

class QAXBaseUnknown;
class QAXFormat;

// S_OK; E_FAIL when it is open already.
HRESULT QAXOpenClipboard();
// Replaces the content. E_FAIL when the clipboard is not open or the arguments are null.
HRESULT QAXSetClipboard(QAXBaseUnknown* iObject, const QAXFormat* iFormat);
// The content (one reference) when it was set in that format (compared by name); else null.
QAXBaseUnknown* QAXGetClipboard(const QAXFormat* iFormat);
// S_OK; E_FAIL when it is not open.
HRESULT QAXCloseClipboard();
// Test read: the content (one reference) and its format's name; null and "" when empty.
QAXBaseUnknown* QAXClipboardContent(QAXString& oFormat);
