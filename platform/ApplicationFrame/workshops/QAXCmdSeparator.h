// A separator between the starters of a toolbar or menu; it starts nothing.
#pragma once

#include "QAXCmdAccess.h"

class QAXCmdSeparator : public QAXCmdAccess {
public:
  explicit QAXCmdSeparator(const QAXString& iName) : QAXCmdAccess(iName) {}

protected:
  ~QAXCmdSeparator() override = default;
};
