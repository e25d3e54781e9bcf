// How a navigation tree refreshes the look of a node: UpdateElem runs when the node is made and
// at each redraw of its object, with the tree's instance of the node (null changes nothing).
// Select and IsSelected keep the node's selected state as the tree sets it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXNavigInstance;

extern const IID IID_QAXINavigModify;

class QAXINavigModify : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual void UpdateElem(QAXNavigInstance* iInstance) = 0;
  virtual HRESULT ModifyShortHelp(const QAXUnicodeString& iHelp) = 0;
  virtual void Select(int iSelected) = 0;
  virtual int IsSelected() = 0;

protected:
  ~QAXINavigModify() override;
};

typedef QAX_var<QAXINavigModify> QAXINavigModify_var;
