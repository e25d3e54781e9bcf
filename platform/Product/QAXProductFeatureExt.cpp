/*
 * Serves the product's text properties through two shared routines: each getter and setter in the
 * class passes its attribute name to Get or Put, which fetch the key, use it and release it.
 */
#include "QAXProductFeatureExt.h"

#include "QAXDictionaryMacros.h"
#include "QAXIAProduct.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "TIE_QAXIAProduct.h"

QAXImplementClass(QAXProductFeatureExt, QAXMetaClass::CodeExtension, QAXBaseUnknown,
                  "QAXProductFeature", "Product");
QAXImplementTIE(QAXIAProduct, QAXProductFeatureExt, 7);
QAXDictionaryRow(QAXProductFeatureExt, QAXIAProduct, TIE, nullptr);

QAXProductFeatureExt::~QAXProductFeatureExt() = default;

HRESULT QAXProductFeatureExt::Get(const char* iAttribute, BSTR* oText) {
  if (!oText)
    return E_INVALIDARG;
  *oText = nullptr;
  QAXISpecAttrAccess_var access(GetImpl());
  QAXISpecAttrKey* key = !!access ? access->GetAttrKey(iAttribute) : nullptr;
  if (!key)
    return E_FAIL;
  // An attribute never set is not read; an empty text stands in for it, so the getter still
  // succeeds.
  const QAXUnicodeString text =
      access->IsValuated(key) ? access->GetString(key) : QAXUnicodeString();
  key->Release();
  return text.ConvertToBSTR(oText);
}

HRESULT QAXProductFeatureExt::Put(const char* iAttribute, BSTR iText) {
  QAXUnicodeString text;
  // A null BSTR skips the conversion and writes an empty text.
  if (iText && FAILED(text.BuildFromBSTR(iText)))
    return E_FAIL;
  QAXISpecAttrAccess_var access(GetImpl());
  QAXISpecAttrKey* key = !!access ? access->GetAttrKey(iAttribute) : nullptr;
  if (!key)
    return E_FAIL;
  const HRESULT hr = access->SetString(key, text);
  key->Release();
  return hr;
}
