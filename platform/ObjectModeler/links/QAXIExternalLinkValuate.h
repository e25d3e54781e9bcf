// Re-points an external link at another document.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

// A forward declaration is enough, since the identifier is passed only by pointer.
class QAXIDocId;

extern const IID IID_QAXIExternalLinkValuate;

class QAXIExternalLinkValuate : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT CanBeValuated(QAXUnicodeString& oMessage) = 0;
  // Asks about one given document, where CanBeValuated takes none; both can return a text in
  // oMessage.
  virtual HRESULT CanBeValuatedWith(QAXIDocId* iDocId, QAXUnicodeString& oMessage) = 0;
  virtual HRESULT Valuate(QAXIDocId* iDocId) = 0;

protected:
  ~QAXIExternalLinkValuate() override;
};

typedef QAX_var<QAXIExternalLinkValuate> QAXIExternalLinkValuate_var;
