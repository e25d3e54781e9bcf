// The document-identifier lookup of the product-data-management environment "ORVANE5".
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIDocId;

extern const IID IID_QAXIVukDocIdLookup;

class QAXIVukDocIdLookup : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The identifier (one reference) of the vault's document iIdentifier, latest revision. The hex
  // form of the name being resolved is accepted and not needed: the vault finds by identifier.
  // E_FAIL and null when the vault has no such document. Both texts are data only.
  virtual HRESULT LookupDocId(const QAXUnicodeString& iHexId, const QAXUnicodeString& iIdentifier,
                              QAXIDocId*& oDocId) = 0;

protected:
  ~QAXIVukDocIdLookup() override;
};

typedef QAX_var<QAXIVukDocIdLookup> QAXIVukDocIdLookup_var;
