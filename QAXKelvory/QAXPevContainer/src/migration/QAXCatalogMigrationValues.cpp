/*
 * Carries one value of an old catalog from its attribute to a keyword-value feature by way of a
 * text. Reading and writing both work out the form from the keyword's current type, and that form
 * selects the attribute type accepted, the text layout and the target attribute. The two
 * directions have to agree: what the reader prints for a form is what the writer parses for it,
 * the unit name of a magnitude included. No state is kept between calls, and a value that does not
 * fit is reported by the return value before anything is stored.
 */
#include "QAXCatalogMigrationValues.h"

#include <cerrno>
#include <cmath>
#include <string>

#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogKeywordForm.h"
#include "QAXCatalogNumberTexts.h"
#include "QAXFepGlobalFunctions.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXParmDictionary.h"
#include "QAXPevNames.h"

using namespace QAXCatalogChapterExtInternal;

using QAXCatalogNumberTexts::Format;
using QAXCatalogNumberTexts::ReadInteger;
using QAXCatalogNumberTexts::ReadReal;

namespace {

using Form = QAXCatalogKeywordForm;

// The keyword's type, one reference taken over by the handle; null when it has none.
QAX_var<QAXIFepType> TypeOf(QAXICatalogKeyword& iKeyword) {
  return QAXAdopt(iKeyword.GetType());
}

// Magnitude has no case of its own and falls to the default, because the old storage kept
// magnitudes as plain "Real" attributes.
const char* OldTypeName(Form iForm) {
  switch (iForm) {
  case Form::Integer:
    return "Integer";
  case Form::Boolean:
    return "Boolean";
  case Form::String:
    return "String";
  default:
    return "Real";
  }
}

// The magnitude is looked up by the name of the keyword's type. Without a dictionary the handle
// stays null and ends in the same false as an unknown magnitude. An infinite or NaN result is
// refused too, and oValue is assigned only on success.
bool ConvertMagnitude(QAXIFepType& iType, const QAXUnicodeString& iText, double& oValue) {
  QAXParmDictionary* dictionary = QAXFepGlobalFunctions::GetParmDictionary();
  QAX_var<QAXIFepMagnitude> magnitude =
      dictionary ? QAXAdopt(dictionary->FindMagnitude(iType.GetName())) : NULL_var;
  double value = 0.0;
  if (!magnitude || magnitude->ConvertText(iText, value) != QAXFep::True || !std::isfinite(value))
    return false;
  oValue = value;
  return true;
}

} // namespace

namespace QAXCatalogMigrationValues {

bool ReadOldValue(QAXISpecAttrAccess& iAccess, QAXICatalogKeyword& iKeyword,
                  QAXUnicodeString& oText) {
  QAX_var<QAXIFepType> type = TypeOf(iKeyword);
  if (!type)
    return false;
  const Form form = QAXCatalogFormOf(type);
  QAXISpecAttrKey_var key = KeyOf(&iAccess, iKeyword.GetName());
  // The null test must come first, since the later calls use the key. The type name test ensures
  // that the getter chosen below matches the attribute: an "Integer" attribute under a keyword
  // that is now Real gives false instead of being read with GetReal.
  if (!key || !iAccess.IsValuated(key) || !(iAccess.GetKnowledgeTypeName(key) == OldTypeName(form)))
    return false;
  switch (form) {
  case Form::Integer:
    oText = QAXUnicodeString::BuildFromNum(iAccess.GetInteger(key), "%d");
    return true;
  case Form::Boolean:
    oText = QAXUnicodeString(iAccess.GetBoolean(key) ? "True" : "False");
    return true;
  case Form::String:
    oText = iAccess.GetString(key);
    return true;
  case Form::Real:
    // Seventeen digits, so that the value read back is the value stored.
    oText = Format("%.17g", iAccess.GetReal(key));
    return true;
  case Form::Magnitude: {
    QAX_var<QAXIFepUnit> unit = QAXAdopt(iKeyword.GetUnit());
    if (!unit)
      return false;
    // The number in the unit named after it, so that the text reads back as the stored value.
    QAXUnicodeString text = Format("%.17g", unit->FromStorage(iAccess.GetReal(key)));
    // If FromStorage gives 12.5 for a unit named mm, the text becomes "12.5 mm", which WriteValue
    // hands to ConvertMagnitude.
    text.Append(QAXUnicodeString(" "));
    text.Append(unit->GetName());
    oText = text;
    return true;
  }
  }
  return false;
}

HRESULT WriteValue(QAXISpecObject* iKeywordValue, QAXICatalogKeyword& iKeyword,
                   const QAXUnicodeString& iText) {
  QAXISpecAttrAccess_var access(iKeywordValue);
  QAX_var<QAXIFepType> type = TypeOf(iKeyword);
  if (!access || !type)
    return E_FAIL;
  const Form form = QAXCatalogFormOf(type);
  switch (form) {
  case Form::Integer:
  case Form::Boolean: {
    int value = 0;
    if (form == Form::Integer && !ReadInteger(iText, value))
      return E_FAIL;
    if (form == Form::Boolean) {
      // Testing against Different accepts every other outcome of Compare, not just an exact match.
      if (iText.Compare(QAXUnicodeString("True")) != QAXUnicodeString::Different)
        value = 1;
      else if (iText.Compare(QAXUnicodeString("False")) != QAXUnicodeString::Different)
        value = 0;
      else
        return E_FAIL;
    }
    // Both forms share the integer attribute. Parsing is finished by now, so a bad text has
    // already returned without a write.
    QAXISpecAttrKey_var key = KeyOf(access, strPevValueInteger);
    return !key ? E_FAIL : access->SetInteger(key, value);
  }
  case Form::String: {
    QAXISpecAttrKey_var key = KeyOf(access, strPevValueString);
    return !key ? E_FAIL : access->SetString(key, iText);
  }
  case Form::Real:
  case Form::Magnitude: {
    double value = 0.0;
    if (form == Form::Real ? !ReadReal(iText, value) : !ConvertMagnitude(*type, iText, value))
      return E_FAIL;
    QAXISpecAttrKey_var key = KeyOf(access, strPevValueDouble);
    return !key ? E_FAIL : access->SetReal(key, value);
  }
  }
  return E_FAIL;
}

} // namespace QAXCatalogMigrationValues
