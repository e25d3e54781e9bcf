// What computes or publishes parameters: a relation that valuates its output, or an object that
// stands for a group of parameters. It shows itself as a text and says whether the link to a
// parameter may be removed.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIFepParm;
typedef QAX_var<QAXIFepParm> QAXIFepParm_var;

extern const IID IID_QAXIParmValuator;

class QAXIParmValuator : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXUnicodeString Show() = 0;
  // S_OK when the link to iParm may be removed, E_FAIL otherwise.
  virtual HRESULT AllowLinkRemoval(const QAXIFepParm_var& iParm) = 0;
  // Removes the link to iParm: the parameter keeps its value and is no longer computed. S_OK;
  // E_FAIL when there is no such link or it may not be removed.
  virtual HRESULT RemoveLink(const QAXIFepParm_var& iParm) = 0;

protected:
  ~QAXIParmValuator() override;
};

typedef QAX_var<QAXIParmValuator> QAXIParmValuator_var;
