// Short names of documents, through their environment's QAXIDocEnvDocNames.
#pragma once

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXIDocId;

class QAXDocDisplayNames {
public:
  // "File": the file name. E_FAIL (oName untouched) when the identifier has no path.
  static HRESULT QueryDocShortName(QAXIDocId* iDocId, QAXUnicodeString& oName);
};
