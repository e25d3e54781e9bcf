// How a value reads as another kind: the readings of QAXIValue and of the parameters'
// ValueAs... operations.
#pragma once

#include "QAXFep.h"
#include "QAXKnowledgeValue.h"

namespace qax::knowledge::ValueReadings {

// Integer: itself; Real cut toward zero, 0 out of the int range; Boolean 1/0; otherwise 0.
int AsInteger(const Value& iValue);
// Numbers as reals; Boolean 1.0/0.0; otherwise 0.0.
double AsReal(const Value& iValue);
// Boolean: itself; numbers: True when not 0; otherwise False.
QAXFep::Boolean AsBoolean(const Value& iValue);

} // namespace qax::knowledge::ValueReadings
