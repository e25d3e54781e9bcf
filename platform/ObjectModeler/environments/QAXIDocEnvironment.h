// A document environment: "File" (documents as files) or "ORVANE5" (the product-data-management
// vault; its behaviour is the vault's).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"
#include "_SEQUENCE_octet.h"

class QAXIDocId;
class QAXDocument;

extern const IID IID_QAXIDocEnvironment;

class QAXIDocEnvironment : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXString GetName() = 0;
  // The name shown for a document of this environment ("File": its file name).
  virtual HRESULT GetDisplayName(QAXIDocId* iDocId, QAXUnicodeString& oName) = 0;
  // S_OK with the loaded document, or with null when it is not loaded; E_FAIL for an identifier
  // of another environment. The document carries no reference.
  virtual HRESULT FindDocument(QAXIDocId* iDocId, QAXDocument*& oDocument) = 0;
  // The object a link name points to in that (loaded) document, one reference: by persistent
  // identifier, then by name. E_FAIL and null when there is none.
  virtual HRESULT FindObject(QAXIDocId* iDocId, const _SEQUENCE_octet& iLinkName,
                             QAXBaseUnknown*& oObject) = 0;

protected:
  ~QAXIDocEnvironment() override;
};

typedef QAX_var<QAXIDocEnvironment> QAXIDocEnvironment_var;
