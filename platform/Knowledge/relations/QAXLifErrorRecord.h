// One error recorded by a knowledge evaluation: its class ("QAXLifEvaluationError",
// "QAXLifEvalUnsetError", ...), its level, a text and the position (0-based, in UTF-16 units of
// the evaluated body; -1 when none) of the construct that raised it.
#pragma once

#include <string>

#include "QAXUnicodeString.h"

struct QAXLifErrorRecord {
  std::string errorClass;
  int level = 0;
  QAXUnicodeString text;
  int position = -1;
  bool handled = false;
};
