// One external link of a document: who owns it, what it points to. Outputs that are objects
// carry one reference for the caller.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"
#include "_SEQUENCE_octet.h"

extern const IID IID_QAXIExternalLink;

class QAXIExternalLink : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetOwner(QAXBaseUnknown*& oOwner) = 0;
  virtual HRESULT GetLinkTypeName(QAXUnicodeString& oName) = 0;
  // iBind 1 binds (loads the pointed document when needed); 0 answers only a loaded target.
  virtual HRESULT GetPointedElement(QAXBaseUnknown*& oPointed, int iBind) = 0;
  virtual HRESULT GetPointingElement(QAXBaseUnknown*& oPointing) = 0;
  virtual HRESULT GetLinkString(QAXUnicodeString& oText) = 0;
  virtual HRESULT GetLinkName(_SEQUENCE_octet& oName) = 0;
  virtual HRESULT GetScope(int& oScope) = 0;
  virtual HRESULT GetRelayLink(QAXBaseUnknown*& oRelay) = 0;

protected:
  ~QAXIExternalLink() override;
};

typedef QAX_var<QAXIExternalLink> QAXIExternalLink_var;
