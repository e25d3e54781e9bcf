// Why a text did not compile: a message and the position (0-based, in UTF-16 units) of the
// offending token, in the body or, when inSignature is set, in the signature text.
#pragma once

#include "QAXUnicodeString.h"

namespace qax::knowledge {

struct Diagnostic {
  QAXUnicodeString text;
  int position = -1;
  bool inSignature = false;
};

} // namespace qax::knowledge
