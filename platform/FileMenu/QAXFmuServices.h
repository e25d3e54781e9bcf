// Services of the file menu about documents.
#pragma once

class QAXDocument;

class QAXFmuServices {
public:
  // The document's storage path as a UTF-8 text that the caller frees with free(); null for a
  // null document or one never saved.
  static char* GetDocNamefordisplay(QAXDocument* iDocument);
};
