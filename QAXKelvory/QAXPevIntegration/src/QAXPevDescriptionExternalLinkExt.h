// A description as an external link (late type "QAXCatalogDescription"): a data extension without
// data of its own answering QAXIExternalLink, QAXIExternalLinkType and QAXIExternalLinkValuate
// through TIE adapters kept by the description. Every answer is read from the description at
// each call.
//
// Owner: the description's chapter (null allowed, S_OK). Type text by what is pointed, from
// "QAXPevMsg" ("Sub-Catalog", "File component", "Feature component", "Description component",
// else "Component"). Pointed element: iBind non-zero loads the target (a sub-chapter comes as a
// query result); 0 loads nothing. Pointing element: the description. Scope 1 when the target
// lies in another document. A sub-chapter link is a composition, every other one a reference.
// Only a link to a document or to a sub-chapter may be re-pointed.
//
// Until the description's private side exists, the link name and the unloaded target are read
// from "ExternalObject" directly.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "_SEQUENCE_octet.h"

class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXIDocId;
class QAXLinkType;

class QAXPevDescriptionExternalLinkExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXPevDescriptionExternalLinkExt() = default;

  virtual HRESULT CanBeValuated(QAXUnicodeString& oMessage);
  virtual HRESULT CanBeValuatedWith(QAXIDocId* iTarget, QAXUnicodeString& oMessage);
  virtual HRESULT Valuate(QAXIDocId* iTarget);
  virtual HRESULT GetLinkType(const QAXLinkType*& oType);

  HRESULT GetOwner(QAXBaseUnknown*& oOwner);
  HRESULT GetLinkTypeName(QAXUnicodeString& oName);
  HRESULT GetPointedElement(QAXBaseUnknown*& oPointed, int iBind);
  HRESULT GetPointingElement(QAXBaseUnknown*& oPointing);
  HRESULT GetLinkString(QAXUnicodeString& oText);
  HRESULT GetLinkName(_SEQUENCE_octet& oName);
  HRESULT GetScope(int& oScope);
  HRESULT GetRelayLink(QAXBaseUnknown*& oRelay);

protected:
  ~QAXPevDescriptionExternalLinkExt() override = default;

private:
  QAXICatalogDescription* Description();
  // The chapter a sub-chapter link would take in the target document (one reference), or null.
  QAXICatalogChapter* ChapterInTarget(QAXICatalogDescription& iDescription, QAXIDocId* iTarget);
};
