// A workbench of a workshop description: a named element of the description tree.
#pragma once

#include "QAXCmdAccess.h"

class QAXCmdWorkbench : public QAXCmdAccess {
public:
  explicit QAXCmdWorkbench(const QAXString& iName) : QAXCmdAccess(iName) {}

protected:
  ~QAXCmdWorkbench() override = default;
};
