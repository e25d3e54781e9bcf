// The knowledge adapter that instance and publisher extensions derive from (the catalog chapter's
// knowledge view and its parameter publisher): the defaults of QAXFepBasicAdapter, and those of
// QAXIParmValuator. Defaults: Show "", AllowLinkRemoval and RemoveLink E_FAIL (an instance
// computes no parameter).
#pragma once

#include "QAXFepBasicAdapter.h"
#include "QAXIFepParm.h"

class QAXFepInstanceAdapter : public QAXFepBasicAdapter {
  QAXDeclareClass;

public:
  QAXFepInstanceAdapter();

  // QAXIParmValuator, in its slot order.
  virtual QAXUnicodeString Show();
  virtual HRESULT AllowLinkRemoval(const QAXIFepParm_var& iParm);
  virtual HRESULT RemoveLink(const QAXIFepParm_var& iParm);

protected:
  ~QAXFepInstanceAdapter() override;
};
