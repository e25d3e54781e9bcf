// The link of a part to one of its shape documents (position iPosition of the part's "Shapes"),
// an object of its own made by the part document's link listing. It holds a reference on the
// part. The pointed element is the shape document; its owner and pointing element
// the part; its scope 1 (it leaves the document).
#pragma once

#include "QAXClassMacros.h"
#include "QAXIExternalLink.h"

class QAXPartShapeLink : public QAXIExternalLink {
  QAXDeclareClass;

public:
  QAXPartShapeLink(QAXBaseUnknown* iPart, int iPosition);

  HRESULT GetOwner(QAXBaseUnknown*& oOwner) override;
  HRESULT GetLinkTypeName(QAXUnicodeString& oName) override;
  HRESULT GetPointedElement(QAXBaseUnknown*& oPointed, int iBind) override;
  HRESULT GetPointingElement(QAXBaseUnknown*& oPointing) override;
  HRESULT GetLinkString(QAXUnicodeString& oText) override;
  HRESULT GetLinkName(_SEQUENCE_octet& oName) override;
  HRESULT GetScope(int& oScope) override;
  HRESULT GetRelayLink(QAXBaseUnknown*& oRelay) override;

protected:
  ~QAXPartShapeLink() override;

private:
  QAXBaseUnknown* _part; // one reference
  int _position;
};
