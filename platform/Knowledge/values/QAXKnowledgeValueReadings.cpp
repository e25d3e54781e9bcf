/*
 * Reads a value as an integer, a real or a boolean by switching on its stored kind, with a zero or
 * False result for kinds that have no such reading. The functions keep no state and never fail, so
 * a caller can't tell a real 0 from a fallback.
 */
#include "QAXKnowledgeValueReadings.h"

#include <climits>
#include <cmath>

namespace qax::knowledge::ValueReadings {

int AsInteger(const Value& iValue) {
  switch (iValue.GetKind()) {
  case ValueKind::Integer:
    return iValue.GetInteger();
  case ValueKind::Real: {
    // The cut comes before the range test, so 2147483647.5 still reads as 2147483647. NaN fails
    // both comparisons and gives 0, which keeps the cast to int defined.
    const double r = std::trunc(iValue.GetReal());
    return r >= double(INT_MIN) && r <= double(INT_MAX) ? int(r) : 0;
  }
  case ValueKind::Boolean:
    return iValue.GetBoolean() ? 1 : 0;
  default:
    return 0;
  }
}

double AsReal(const Value& iValue) {
  switch (iValue.GetKind()) {
  case ValueKind::Integer:
  case ValueKind::Real:
    return iValue.GetNumber();
  case ValueKind::Boolean:
    return iValue.GetBoolean() ? 1.0 : 0.0;
  default:
    return 0.0;
  }
}

QAXFep::Boolean AsBoolean(const Value& iValue) {
  switch (iValue.GetKind()) {
  case ValueKind::Boolean:
    return iValue.GetBoolean() ? QAXFep::True : QAXFep::False;
  case ValueKind::Integer:
  case ValueKind::Real:
    // Nothing is rounded here: 0.5 reads as True although AsInteger gives 0 for it.
    return iValue.GetNumber() != 0 ? QAXFep::True : QAXFep::False;
  default:
    return QAXFep::False;
  }
}

} // namespace qax::knowledge::ValueReadings
