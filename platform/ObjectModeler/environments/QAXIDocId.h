// A document identifier: an environment and an identifier text ("File": the absolute normalised
// path, empty for a never-saved document).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIDocEnvironment;

extern const IID IID_QAXIDocId;

class QAXIDocId : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // One reference; null when the environment is unknown.
  virtual QAXIDocEnvironment* GetDocEnvironment() = 0;
  virtual QAXUnicodeString GetIdentifier() = 0;
  // The document type ("catalog", "QAXPart", ...).
  virtual QAXString GetType() = 0;
  // The environment object the document is stored in, one reference (its implementation is of
  // kind "File" for files).
  virtual QAXBaseUnknown* GetStorage() = 0;
  virtual QAXUnicodeString GetStorageName() = 0;
  virtual QAXUnicodeString GetPath() = 0;

protected:
  ~QAXIDocId() override;
};

typedef QAX_var<QAXIDocId> QAXIDocId_var;
