// What publishes knowledge parameters and relations to the knowledge tools: its direct children
// (parameters, design tables, formulas, sub-publishers) and, depth first, all of them. Lists
// receive the children appended, each with its reference.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXIContainer.h"
#include "QAXListValQAXISpecObject_var.h"
#include "QAX_var.h"

class QAXIVisitor;

extern const IID IID_QAXIParmPublisher;

class QAXIParmPublisher : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // Makes the feature a child of the publisher. E_FAIL when the publisher takes no children.
  virtual HRESULT Append(const QAXISpecObject_var& iChild) = 0;
  // Takes a design table or a parameter out of the publisher and removes it from its document.
  virtual HRESULT RemoveChild(const QAXISpecObject_var& iChild) = 0;
  // Appends the direct children answering the interface of that name, in order.
  virtual void GetDirectChildren(const char* iInterfaceName,
                                 QAXListValQAXISpecObject_var& ioChildren) = 0;
  // Appends every child answering it, depth first: each child before its own children.
  virtual void GetAllChildren(const char* iInterfaceName,
                              QAXListValQAXISpecObject_var& ioChildren) = 0;
  // 1 when the user may append children.
  virtual unsigned char AllowUserAppend() const = 0;
  // The container of the published features; null when none.
  virtual QAXIContainer_var GetContainer() = 0;
  virtual HRESULT VisitChildren(QAXIVisitor* iVisitor, int iRecursive) = 0;

protected:
  ~QAXIParmPublisher() override;
};

typedef QAX_var<QAXIParmPublisher> QAXIParmPublisher_var;
