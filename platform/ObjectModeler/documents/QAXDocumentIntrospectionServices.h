// Properties of documents read by identifier: from the loaded document, else from its file.
#pragma once

#include <ctime>

#include "QAXSysTypes.h"

class QAXDocument;
class QAXIDocId;

class QAXDocumentIntrospectionServices {
public:
  // S_OK with the time property of that key when it is set; E_FAIL otherwise (oTime untouched).
  static HRESULT GetPropertyByKeyAstime_t(QAXIDocId* iDocId, const char* iKey, time_t& oTime);
  // Test hook: sets a time property of a document.
  static HRESULT SetPropertyTime(QAXDocument* iDocument, const char* iKey, time_t iTime);
};
