// Bodies and signatures that do not compile are reported to the error manager's current scope as
// "QAXLifSyntaxError" (level 2), naming the relation and the place of the fault.
#pragma once

#include "QAXKnowledgeDiagnostic.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge::CompileErrors {

inline constexpr const char* kClass = "QAXLifSyntaxError";
inline constexpr int kLevel = 2;

// iWhat names the relation ("function \"Exp\"").
void Record(const QAXUnicodeString& iWhat, const Diagnostic& iError);

} // namespace qax::knowledge::CompileErrors
