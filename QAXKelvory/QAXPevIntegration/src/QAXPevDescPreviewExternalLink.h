// The link from a description to its preview document, an object of its own made by the link
// listing of the catalog container: it answers QAXIExternalLink itself, and QAXIBreak and
// QAXIExternalLinkType through TIE adapters it keeps. It holds one reference on its description
// for its whole life; the object modeler never makes one.
//
// Type text "ExtPreviewExtLinkType" of "QAXPevMsg" ("Preview"); owner the description's chapter;
// pointing element the description; pointed element what "Preview" points to (iBind 0: only a
// loaded target); scope 1; no link string, no relay. Breaking empties "Preview".
#pragma once

#include "QAXClassMacros.h"
#include "QAXICatalogDescription.h"
#include "QAXIExternalLink.h"

class QAXLinkType;

class QAXPevDescPreviewExternalLink : public QAXIExternalLink {
  QAXDeclareClass;

public:
  // iDescription must not be null.
  explicit QAXPevDescPreviewExternalLink(QAXICatalogDescription* iDescription);

  HRESULT GetOwner(QAXBaseUnknown*& oOwner) override;
  HRESULT GetLinkTypeName(QAXUnicodeString& oName) override;
  HRESULT GetPointedElement(QAXBaseUnknown*& oPointed, int iBind) override;
  HRESULT GetPointingElement(QAXBaseUnknown*& oPointing) override;
  HRESULT GetLinkString(QAXUnicodeString& oText) override;
  HRESULT GetLinkName(_SEQUENCE_octet& oName) override;
  HRESULT GetScope(int& oScope) override;
  HRESULT GetRelayLink(QAXBaseUnknown*& oRelay) override;

  // 1 when "Preview" holds a value, 2 when not (0 when it cannot be reached).
  HRESULT GetBreakStatus(int& oStatus);
  HRESULT Break();
  HRESULT GetLinkType(const QAXLinkType*& oType);

protected:
  ~QAXPevDescPreviewExternalLink() override;

private:
  QAXICatalogDescription* _pDesc;
};
