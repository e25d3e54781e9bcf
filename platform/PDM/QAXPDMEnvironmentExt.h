// What the environment "ORVANE5" answers as the product-data-management stand-in: the
// document-identifier lookup (QAXIVukDocIdLookup), the document services
// (QAXIVukDocEnvServices) and the document search (QAXISearchDocument), all read from the vault
// (QAXPDMVault), and the log (QAXIPDMLog1, recorded in QAXPDMLog). Contracts: see the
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
  HRESULT SearchByName(const QAXUnicodeString& iName, QAXBaseUnknown*& oItem);
  HRESULT Begin();
  HRESULT Log(QAXBaseUnknown* iObject, int iKind, const char* iText);

protected:
  ~QAXPDMEnvironmentExt() override;
};

// The file environment's document search: it finds nothing (E_FAIL), so that resolution goes on
// and makes the part.
class QAXPDMFileSearchExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  HRESULT SearchByName(const QAXUnicodeString& iName, QAXBaseUnknown*& oItem);

protected:
  ~QAXPDMFileSearchExt() override;
};
