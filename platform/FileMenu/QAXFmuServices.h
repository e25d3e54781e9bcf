// Services of the file menu about documents.
#pragma once

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXDocument;
class QAXIDocId;

class QAXFmuServices {
public:
  // The document's storage path as a UTF-8 text that the caller frees with free(); null for a
  // null document or one never saved.
  static char* GetDocNamefordisplay(QAXDocument* iDocument);
  // The "File" identifier of the path (one reference), its type from the extension. E_FAIL,
  // null, for an empty path.
  static HRESULT RetreiveId(const QAXUnicodeString& iPath, QAXIDocId*& oDocId);
  // S_OK with the loaded document of that file; E_FAIL, null, when it is not loaded.
  static HRESULT GetDocumentInSession(const QAXUnicodeString& iPath, QAXDocument*& oDocument);
  // The file name of the document's storage name, else its display name; "" for null.
  static QAXUnicodeString GetDocName(QAXDocument* iDocument);
};
