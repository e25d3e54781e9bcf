// The values of the migration of old catalogs, as texts between the old attribute of a
// description and its keyword-value feature (internal to the library).
//
// ReadOldValue: the text of the old value of iKeyword held by the feature behind iAccess, in the
// attribute named after the keyword's feature name. False (oText untouched) when there is no
// such attribute, it holds no value, its value type is not the one of the keyword's type
// ("Integer", "Boolean", "String", "Real" for Real and every magnitude), or a magnitude keyword
// has no unit. Texts: "%d"; "True"/"False"; the string; "%.17g"; for a magnitude "%.17g" of the
// value in the keyword's unit, a blank and the unit's name.
//
// WriteValue: parses iText by the keyword's type and stores it in the value attribute of the
// keyword-value feature ("ValueInteger" for Integer and Boolean 1/0, "ValueString",
// "ValueDouble" for Real and magnitudes). Integers and reals are read with range checks (a
// leading number is taken); a Boolean text must be alike with "True" or "False"; a magnitude text
// is converted by the magnitude of the keyword's type name. E_FAIL, nothing written, for a null
// feature, a text that does not parse, or a missing value attribute.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXUnicodeString.h"

class QAXICatalogKeyword;
class QAXISpecAttrAccess;
class QAXISpecObject;

namespace QAXCatalogMigrationValues {

bool ReadOldValue(QAXISpecAttrAccess& iAccess, QAXICatalogKeyword& iKeyword,
                  QAXUnicodeString& oText);

HRESULT WriteValue(QAXISpecObject* iKeywordValue, QAXICatalogKeyword& iKeyword,
                   const QAXUnicodeString& iText);

} // namespace QAXCatalogMigrationValues
