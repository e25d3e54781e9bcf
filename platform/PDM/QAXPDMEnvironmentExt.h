// What the environment "ORVANE5" answers as the product-data-management stand-in: the
// document-identifier lookup (QAXIVukDocIdLookup) and the document services
// (QAXIVukDocEnvServices), both read from the vault (QAXPDMVault). Contracts: see the
// interfaces.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListVal.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXUnicodeString.h"
#include "_SEQUENCE_octet.h"

class QAXDocument;
class QAXIDocId;

class QAXPDMEnvironmentExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  HRESULT LookupDocId(const QAXUnicodeString& iHexId, const QAXUnicodeString& iIdentifier,
                      QAXIDocId*& oDocId);
  HRESULT LookupDocuments(const QAXListValQAXUnicodeString& iIds,
                          const QAXListValQAXUnicodeString& iRevisions,
                          QAXListVal<_SEQUENCE_octet>& oLinkNames, const char* iType);
  HRESULT OpenPartAndDocumentFromV_ID(const QAXUnicodeString& iPartNumber,
                                      QAXBaseUnknown*& oProduct, QAXDocument*& oDocument);

protected:
  ~QAXPDMEnvironmentExt() override;
};
