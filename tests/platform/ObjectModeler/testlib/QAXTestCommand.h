// Test external class "QAXTestCommand" of library "QAXTestExtensions" (argument kind "int"): a
// command that stays until it is ended.
#pragma once

#include "QAXBaseUnknown.h"

class QAXTestCommand : public QAXBaseUnknown {
public:
  explicit QAXTestCommand(int iValue) : _value(iValue) {}
  int Value() const { return _value; }

protected:
  ~QAXTestCommand() override = default;

private:
  int _value;
};
