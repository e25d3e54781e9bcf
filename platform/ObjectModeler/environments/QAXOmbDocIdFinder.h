// Identifiers of documents by path.
#pragma once

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXIDocId;

class QAXOmbDocIdFinder {
public:
  // A new "File" identifier (one reference) of the path, made absolute. E_FAIL (null) for another
  // environment or an empty path.
  static HRESULT RecoverDocId(const char* iEnvironment, const QAXUnicodeString& iPath,
                              const char* iType, QAXIDocId*& oDocId);
};
