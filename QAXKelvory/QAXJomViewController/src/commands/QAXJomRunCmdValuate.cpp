#include "QAXJomRunCmd.h"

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
