// A stored (persistent) query as an external link to the chapter it searches (late type
// "QAXCatalogPersistentQuery"): a BOA extension without data. Owner: the owning chapter; type
// text "Persistent query" in every language; pointed element: the searched chapter (iBind 1
// loads it); pointing element: the query; link name: the one stored in "ExternalObject" (also
// when the chapter is gone); scope 1; no link string, no relay.
#pragma once

#include "QAXIExternalLink.h"

class QAXPevQueryExternalLinkExt : public QAXIExternalLink {
  QAXDeclareClass;

public:
  QAXPevQueryExternalLinkExt() = default;

  HRESULT GetOwner(QAXBaseUnknown*& oOwner) override;
  HRESULT GetLinkTypeName(QAXUnicodeString& oName) override;
  HRESULT GetPointedElement(QAXBaseUnknown*& oPointed, int iBind) override;
  HRESULT GetPointingElement(QAXBaseUnknown*& oPointing) override;
  HRESULT GetLinkString(QAXUnicodeString& oText) override;
  HRESULT GetLinkName(_SEQUENCE_octet& oName) override;
  HRESULT GetScope(int& oScope) override;
  HRESULT GetRelayLink(QAXBaseUnknown*& oRelay) override;

protected:
  ~QAXPevQueryExternalLinkExt() override = default;
};
