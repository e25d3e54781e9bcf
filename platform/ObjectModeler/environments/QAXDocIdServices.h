// Document identifiers as text.
#pragma once

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXIDocId;

class QAXDocIdServices {
public:
  // "<environment>;<type>;<identifier>". E_FAIL (oText untouched) for a null identifier or one of
  // a never-saved document (empty identifier).
  static HRESULT StreamDocId(QAXIDocId* iDocId, QAXUnicodeString& oText);
};
