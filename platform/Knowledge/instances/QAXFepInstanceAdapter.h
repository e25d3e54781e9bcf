// The knowledge adapter that instance and publisher extensions derive from (the catalog chapter's
// knowledge view and its parameter publisher): the defaults of QAXFepBasicAdapter, and those of
// QAXIParmPublisher and QAXIParmValuator. Defaults: Append E_FAIL (no children of its own);
// RemoveChild removes the child from its document (LifeCycleObject); GetDirectChildren and
// GetAllChildren append nothing; AllowUserAppend 0; GetContainer null; VisitChildren S_OK; Show
// ""; AllowLinkRemoval and RemoveLink E_FAIL (an instance computes no parameter).
#pragma once

#include "QAXFepBasicAdapter.h"
#include "QAXIContainer.h"
#include "QAXIFepParm.h"
#include "QAXListValQAXISpecObject_var.h"

class QAXIVisitor;
namespace qax::knowledge {
class InstanceAccess;
}

class QAXFepInstanceAdapter : public QAXFepBasicAdapter {
  QAXDeclareClass;

public:
  QAXFepInstanceAdapter();

  // QAXIParmPublisher, in its slot order.
  virtual HRESULT Append(const QAXISpecObject_var& iChild);
  virtual HRESULT RemoveChild(const QAXISpecObject_var& iChild);
  virtual void GetDirectChildren(const char* iInterfaceName,
                                 QAXListValQAXISpecObject_var& ioChildren);
  virtual void GetAllChildren(const char* iInterfaceName, QAXListValQAXISpecObject_var& ioChildren);
  virtual unsigned char AllowUserAppend() const;
  virtual QAXIContainer_var GetContainer();
  virtual HRESULT VisitChildren(QAXIVisitor* iVisitor, int iRecursive);

  // QAXIParmValuator, in its slot order.
  virtual QAXUnicodeString Show();
  virtual HRESULT AllowLinkRemoval(const QAXIFepParm_var& iParm);
  virtual HRESULT RemoveLink(const QAXIFepParm_var& iParm);

  // The evaluator's direct reader of the attributes, asked in place of GetValue (once, when an
  // instance literal takes the instance); null, the default, when the instance has none. It
  // answers as GetValue would and lives as long as the adapter.
  virtual qax::knowledge::InstanceAccess* GetKnowledgeAccess();

protected:
  ~QAXFepInstanceAdapter() override;
};
