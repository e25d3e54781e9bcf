/*
 * Lets a description serve as the source of values for a synchronisation. The name and picture
 * come from other interfaces of the same object, while the four typed getters go through the Read
 * template, each passing a lambda that picks the matching getter of QAXICatalogDescription.
 * Nothing is cached, so each call reads the current state.
 */
#include "QAXPevDescriptionCatalogSynchro.h"

#include "QAXIAlias.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogVisu.h"
#include "QAXKelvoryRegistration.h"

QAXKelvoryClass(QAXPevDescriptionCatalogSynchro, 4, QAXICatalogSynchronize,
                "QAXCatalogDescription");
QAXImplementBOA(QAXICatalogSynchronize, QAXPevDescriptionCatalogSynchro);

namespace {

// A typed read of the description, S_OK or E_FAIL; the output untouched on failure.
template <class T, class F>
HRESULT Read(QAXBaseUnknown* iObject, const QAXUnicodeString& iKeyword, T& oValue, F iRead) {
  QAXICatalogDescription_var description(iObject);
  if (!description)
    return E_FAIL;
  // The read goes into a local value, so a getter that writes something and then fails cannot
  // change the caller's variable.
  T value{};
  // Whatever the failure code was, the caller sees E_FAIL.
  if (FAILED(iRead(*description, iKeyword, value)))
    return E_FAIL;
  oValue = value;
  return S_OK;
}

} // namespace

HRESULT QAXPevDescriptionCatalogSynchro::GetName(QAXUnicodeString& oName) {
  QAXIAlias_var alias(GetImpl());
  // An object without an alias interface still gives S_OK, with oName left as the caller passed
  // it.
  if (!!alias)
    oName = alias->GetAlias();
  return S_OK;
}

HRESULT QAXPevDescriptionCatalogSynchro::GetPixelImage(QAXPixelImage*& oImage) {
  QAXICatalogVisu_var visu(GetImpl());
  if (!visu)
    return E_FAIL;
  oImage = visu->GetPixelImage(0);
  return S_OK;
}

HRESULT QAXPevDescriptionCatalogSynchro::GetString(const QAXUnicodeString& iKeyword,
                                                   QAXUnicodeString& oValue) {
  // The value type is deduced from oValue, so the lambda's last parameter must have the same type.
  return Read(GetImpl(), iKeyword, oValue,
              [](QAXICatalogDescription& iDesc, const QAXUnicodeString& iKw,
                 QAXUnicodeString& oVal) { return iDesc.GetString(iKw, oVal); });
}

HRESULT QAXPevDescriptionCatalogSynchro::GetBoolean(const QAXUnicodeString& iKeyword,
                                                    QAXFep::Boolean& oValue) {
  // The description answers a byte, not a QAXFep::Boolean, so it is read apart and converted: 0
  // becomes False, and 1 or another nonzero byte becomes True.
  unsigned char byte = 0;
  HRESULT hr = Read(GetImpl(), iKeyword, byte,
                    [](QAXICatalogDescription& iDesc, const QAXUnicodeString& iKw,
                       unsigned char& oVal) { return iDesc.GetBoolean(iKw, oVal); });
  // Without this test a failed read would turn the initial 0 into a False that was never stored.
  if (SUCCEEDED(hr))
    oValue = byte ? QAXFep::True : QAXFep::False;
  return hr;
}

HRESULT QAXPevDescriptionCatalogSynchro::GetDouble(const QAXUnicodeString& iKeyword,
                                                   const QAXIFepType*, double& oValue) {
  return Read(GetImpl(), iKeyword, oValue,
              [](QAXICatalogDescription& iDesc, const QAXUnicodeString& iKw, double& oVal) {
                return iDesc.GetDouble(iKw, oVal);
              });
}

HRESULT QAXPevDescriptionCatalogSynchro::GetInteger(const QAXUnicodeString& iKeyword, int& oValue) {
  return Read(GetImpl(), iKeyword, oValue,
              [](QAXICatalogDescription& iDesc, const QAXUnicodeString& iKw, int& oVal) {
                return iDesc.GetInteger(iKw, oVal);
              });
}
