#include "QAXIFepType.h"
#include "QAXJomRunCmd.h"
#include "QAXParmDictionary.h"

HRESULT
QAXJomRunCmd::ValuateLiteralWithDescription(QAXIFepParm_var& ioLiteral,
                                            const QAXUnicodeString& iKeyword,
                                            const QAXICatalogDescription_var& iDescription) {
  if (!ioLiteral || !iDescription)
    return E_FAIL;
  // Document parameters keep their feature's name and refuse: the value still goes on.
  ioLiteral->SetName(iKeyword);
  // A text the literal's type refuses must not leave an earlier value in place.
  QAXUnicodeString text;
  if (FAILED(iDescription->GetValue(iKeyword, text)) || FAILED(ioLiteral->Valuate(text)))
    ioLiteral->Unset();
  return S_OK;
}

HRESULT QAXJomRunCmd::ValuateDescriptionWithLiteral(QAXICatalogDescription_var& ioDescription,
                                                    const QAXUnicodeString& iKeyword,
                                                    const QAXIFepParm_var& iLiteral) {
  if (!ioDescription || !iLiteral)
    return E_FAIL;
  if (!iLiteral->IsSet())
    return ioDescription->UnsetKeyword(iKeyword);
  QAXIFepType* type = iLiteral->GetType();
  if (!type)
    return E_FAIL;
  type->Release(); // compared by identity with the dictionary's types
  if (type == QAXParmDictionary::IntegerType)
    return ioDescription->SetInteger(iKeyword, iLiteral->ValueAsInteger());
  if (type == QAXParmDictionary::StringType)
    return ioDescription->SetString(iKeyword, iLiteral->ValueAsString());
  if (type == QAXParmDictionary::BooleanType)
    return ioDescription->SetBoolean(iKeyword, iLiteral->ValueAsBoolean() == QAXFep::False ? 0 : 1);
  return ioDescription->SetDouble(iKeyword, iLiteral->ValueAsReal());
}
