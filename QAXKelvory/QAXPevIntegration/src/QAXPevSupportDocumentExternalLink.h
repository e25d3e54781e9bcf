// The link from a chapter to its supporting document, an object of its own made by the chapter's
// link listing: it answers QAXIExternalLink itself, and QAXIExternalLinkType and
// QAXIExternalLinkValuate through TIE adapters it keeps. It holds one reference on the chapter's
// private side (none when the chapter has none, and then the operations that need it fail); the
// object modeler never makes one.
//
// Type text "Links.SupportDocument" of "QAXPevMsg" ("Supporting document"); owner and pointing
// element the chapter; no pointed element (the document is not handed out as an object); link
// name that of the supporting document; scope 1; a reference link; it may always be re-pointed,
// to any document, and a null target removes the supporting document.
#pragma once

#include "QAXClassMacros.h"
#include "QAXIExternalLink.h"

class QAXICatalogChapterPrivate;
class QAXIDocId;
class QAXLinkType;

class QAXPevSupportDocumentExternalLink : public QAXIExternalLink {
  QAXDeclareClass;

public:
  // iChapter may be null.
  explicit QAXPevSupportDocumentExternalLink(QAXBaseUnknown* iChapter);

  // True when the chapter has a supporting document.
  bool IsValidLink();

  HRESULT GetOwner(QAXBaseUnknown*& oOwner) override;
  HRESULT GetLinkTypeName(QAXUnicodeString& oName) override;
  HRESULT GetPointedElement(QAXBaseUnknown*& oPointed, int iBind) override;
  HRESULT GetPointingElement(QAXBaseUnknown*& oPointing) override;
  HRESULT GetLinkString(QAXUnicodeString& oText) override;
  HRESULT GetLinkName(_SEQUENCE_octet& oName) override;
  HRESULT GetScope(int& oScope) override;
  HRESULT GetRelayLink(QAXBaseUnknown*& oRelay) override;

  HRESULT GetLinkType(const QAXLinkType*& oType);
  HRESULT CanBeValuated(QAXUnicodeString& oMessage);
  HRESULT CanBeValuatedWith(QAXIDocId* iTarget, QAXUnicodeString& oMessage);
  HRESULT Valuate(QAXIDocId* iTarget);

protected:
  ~QAXPevSupportDocumentExternalLink() override;

private:
  QAXICatalogChapterPrivate* _chapter = nullptr;
};
