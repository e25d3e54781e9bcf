// A toolbar or menu of a workshop description: its items are its child and the child's next
// siblings. An anchor name joins the items to the host's menu of that name ("INSERT").
#pragma once

#include "QAXCmdAccess.h"

class QAXCmdContainer : public QAXCmdAccess {
public:
  explicit QAXCmdContainer(const QAXString& iName) : QAXCmdAccess(iName) {}

  void SetAnchorName(const QAXString& iName) { _anchor = iName; }
  const QAXString& GetAnchorName() const { return _anchor; }

protected:
  ~QAXCmdContainer() override = default;

private:
  QAXString _anchor;
};
