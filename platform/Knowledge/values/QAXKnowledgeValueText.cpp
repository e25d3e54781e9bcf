/*
 * Moves parameter values between text and typed form, and from one type to another. Read and
 * Convert are steered by the wanted type and report refusal by their result, while Show is steered
 * by the kind the value holds and uses the type only to find a magnitude. No state is kept between
 * calls.
 */
#include "QAXKnowledgeValueText.h"

#include <climits>
#include <cmath>

#include "QAXKnowledgeMagnitude.h"
#include "QAXKnowledgeNumberText.h"
#include "QAXKnowledgeUnit.h"

namespace qax::knowledge {

bool ValueText::Read(const Type& iType, const QAXUnicodeString& iText, Value& oValue) {
  switch (iType.GetKind()) {
  case TypeKind::Integer: {
    // The number is parsed into a local, so oValue is written only once the whole text has been
    // accepted. The real and magnitude cases work the same way.
    int v = 0;
    if (!NumberText::ReadInteger(iText.Units(), v))
      return false;
    oValue.SetInteger(v);
    return true;
  }
  case TypeKind::Real: {
    double v = 0;
    if (!NumberText::ReadReal(iText.Units(), v))
      return false;
    oValue.SetReal(v);
    return true;
  }
  case TypeKind::Boolean:
    if (iText.Compare("true") != 0)
      oValue.SetBoolean(true);
    else if (iText.Compare("false") != 0)
      oValue.SetBoolean(false);
    else
      return false;
    return true;
  case TypeKind::String:
    oValue.SetString(iText);
    return true;
  case TypeKind::Magnitude: {
    double v = 0;
    if (!iType.GetMagnitude()->ConvertText(iText, v))
      return false;
    // A magnitude value is held as a plain real; its unit is known only through the type, which
    // Show therefore needs to write the symbol.
    oValue.SetReal(v);
    return true;
  }
  case TypeKind::Void:
  case TypeKind::Object:
    break;
  }
  return false;
}

QAXUnicodeString ValueText::Show(const Type& iType, const Value& iValue, const Unit* iDisplayUnit) {
  switch (iValue.GetKind()) {
  case ValueKind::Unknown:
    return "<Unset>";
  case ValueKind::Integer:
    return NumberText::FormatInteger(iValue.GetInteger());
  case ValueKind::Real:
    if (const Magnitude* m = iType.GetMagnitude()) {
      // Magnitudes are compared by address. A display unit of another magnitude is passed over,
      // since its factor would give a meaningless number.
      const Unit* unit =
          iDisplayUnit && &iDisplayUnit->GetMagnitude() == m ? iDisplayUnit : &m->GetStorageUnit();
      return unit->Format(iValue.GetReal());
    }
    return NumberText::FormatReal(iValue.GetReal());
  case ValueKind::Boolean:
    return iValue.GetBoolean() ? "true" : "false";
  case ValueKind::String:
    return iValue.GetString();
  case ValueKind::Instance:
    break;
  }
  return QAXUnicodeString();
}

bool ValueText::Convert(const Value& iValue, const Type& iType, Value& oValue) {
  const ValueKind k = iValue.GetKind();
  switch (iType.GetKind()) {
  case TypeKind::Integer:
    if (k == ValueKind::Integer) {
      oValue = iValue;
      return true;
    }
    if (k == ValueKind::Real) {
      const double r = iValue.GetReal();
      // 3.0 becomes 3 and 3.5 is refused, where ValueReadings::AsInteger would cut it to 3. NaN
      // differs from its own floor and is refused too; infinities fail the range test.
      if (r != std::floor(r) || r < double(INT_MIN) || r > double(INT_MAX))
        return false;
      oValue.SetInteger(int(r));
      return true;
    }
    return false;
  case TypeKind::Real:
  case TypeKind::Magnitude:
    if (!iValue.IsNumber())
      return false;
    // An Integer is stored as a Real here, so Show later finds the Real kind and can write the
    // unit; an Integer value is shown without one.
    oValue.SetReal(iValue.GetNumber());
    return true;
  case TypeKind::Boolean:
    if (k != ValueKind::Boolean)
      return false;
    oValue = iValue;
    return true;
  case TypeKind::String:
    if (k != ValueKind::String)
      return false;
    oValue = iValue;
    return true;
  case TypeKind::Object:
    if (k != ValueKind::Instance)
      return false;
    oValue = iValue;
    return true;
  case TypeKind::Void:
    break;
  }
  return false;
}

} // namespace qax::knowledge
