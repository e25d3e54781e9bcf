// Texts of parameter values, read and shown by the parameter's type.
#pragma once

#include "QAXKnowledgeType.h"
#include "QAXKnowledgeValue.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class Unit;

namespace ValueText {

// Reads a value text by type: Integer "%d" of the whole text (blanks around allowed, within the
// int range); Real a C number, whole text; Boolean "true" or "false" in any case; String as it
// stands; a magnitude by its ConvertText (storage unit). True with oValue; false, oValue
// unchanged, when the type refuses the text (always for Void and object types).
bool Read(const Type& iType, const QAXUnicodeString& iText, Value& oValue);

// The value text: Integer "%d"; Real "%g"; Boolean "true"/"false"; String as is; a real of a
// magnitude type "%g" in iDisplayUnit (the storage unit when null or of another magnitude)
// followed directly by the symbol; "<Unset>" for Unknown; "" for an instance.
QAXUnicodeString Show(const Type& iType, const Value& iValue, const Unit* iDisplayUnit = nullptr);

// iValue converted to iType: Integer from an Integer, or from an integral Real within the int
// range; Real and magnitudes from any number; Boolean, String and object types from the same
// kind. False (oValue unchanged) for Unknown, Void and any other mix.
bool Convert(const Value& iValue, const Type& iType, Value& oValue);

} // namespace ValueText
} // namespace qax::knowledge
