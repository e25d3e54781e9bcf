// Services of the product-data-management environment "ORVANE5": finding its documents by
// identifier and opening a part by its part number.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListVal.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"
#include "_SEQUENCE_octet.h"

class QAXDocument;

extern const IID IID_QAXIVukDocEnvServices;

class QAXIVukDocEnvServices : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Appends to oLinkNames, per identifier of iIds, the whole-document link name of its document
  // of type iType (null or "Document": any type) at the revision of the same position in iRevisions
  // ("---" or none: the latest indexed). S_OK when every identifier was found, E_FAIL when none
  // was, S_FALSE otherwise.
  virtual HRESULT LookupDocuments(const QAXListValQAXUnicodeString& iIds,
                                  const QAXListValQAXUnicodeString& iRevisions,
                                  QAXListVal<_SEQUENCE_octet>& oLinkNames, const char* iType) = 0;
  // Opens the vault's part document of that part number (S_OK fresh, S_FALSE already loaded, as
  // Open does); oDocument carries no reference. oProduct gets the document's first root with one
  // reference (the caller releases it), null when it has none. E_FAIL, both null, when the vault
  // has no such part or it cannot be loaded.
  virtual HRESULT OpenPartAndDocumentFromV_ID(const QAXUnicodeString& iPartNumber,
                                              QAXBaseUnknown*& oProduct,
                                              QAXDocument*& oDocument) = 0;

protected:
  ~QAXIVukDocEnvServices() override;
};

typedef QAX_var<QAXIVukDocEnvServices> QAXIVukDocEnvServices_var;
