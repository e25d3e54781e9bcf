/*
 * Turns a type name or a type object into a new valueless keyword. The name-based CreateKeyword
 * resolves its type through FindType, which tries the four basic types before the dictionary's
 * magnitudes, then hands over to the type-based overload. That one has the parameter factory,
 * reached from the same object, create a literal and returns its keyword interface. Returned
 * interfaces carry a reference that the receiver must release.
 */
#include "QAXCatalogKWFactoryExt.h"

#include "QAXGlobalFunctions.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXKelvoryRegistration.h"
#include "QAXParmDictionary.h"

QAXKelvoryClass(QAXCatalogKWFactoryExt, 4, QAXICatalogKeywordFactory, "QAXFeatCont");
QAXImplementBOA(QAXICatalogKeywordFactory, QAXCatalogKWFactoryExt);

namespace {
// The dictionary's basic type of a type name (compared exactly, with case); null for any other.
QAXIFepType* BasicType(const QAXUnicodeString& iTypeName, bool& oIsBasic) {
  // The flag separates a recognised name whose dictionary pointer is null from an unknown name;
  // both return null.
  oIsBasic = true;
  if (iTypeName == QAXUnicodeString("Integer"))
    return QAXParmDictionary::IntegerType;
  if (iTypeName == QAXUnicodeString("Boolean"))
    return QAXParmDictionary::BooleanType;
  if (iTypeName == QAXUnicodeString("String"))
    return QAXParmDictionary::StringType;
  if (iTypeName == QAXUnicodeString("Real"))
    return QAXParmDictionary::RealType;
  oIsBasic = false;
  return nullptr;
}
} // namespace

HRESULT QAXCatalogKWFactoryExt::FindType(const QAXUnicodeString& iTypeName, QAXIFepType*& oType) {
  oType = nullptr;
  bool isBasic = false;
  if (QAXIFepType* basic = BasicType(iTypeName, isBasic); isBasic) {
    oType = basic;
    // The dictionary's pointer is borrowed, so a reference is added here. Callers can then release
    // a basic type just as they release one obtained through QueryInterface below.
    if (oType)
      oType->AddRef();
    return S_OK;
  }
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  QAXIFepMagnitude* magnitude = dictionary ? dictionary->FindMagnitude(iTypeName) : nullptr;
  if (!magnitude)
    return E_FAIL;
  void* type = nullptr;
  const HRESULT hr = magnitude->QueryInterface(IID_QAXIFepType, &type);
  // The type interface from QueryInterface holds its own reference, so the magnitude can go
  // whether or not the query succeeded.
  magnitude->Release();
  if (SUCCEEDED(hr))
    oType = static_cast<QAXIFepType*>(type);
  return hr;
}

HRESULT QAXCatalogKWFactoryExt::CreateKeyword(const QAXUnicodeString& iName,
                                              const QAXUnicodeString& iTypeName,
                                              QAXICatalogKeyword*& oKeyword) {
  oKeyword = nullptr;
  QAXIFepType* type = nullptr;
  HRESULT hr = FindType(iTypeName, type);
  if (FAILED(hr))
    return hr;
  // Success from FindType does not guarantee a type: "Real" gives S_OK with null while the
  // dictionary's RealType is null.
  if (!type)
    return E_FAIL;
  hr = CreateKeyword(iName, type, oKeyword);
  type->Release();
  return hr;
}

HRESULT QAXCatalogKWFactoryExt::CreateKeyword(const QAXUnicodeString& iName, QAXIFepType* iType,
                                              QAXICatalogKeyword*& oKeyword) {
  QAXIFepParmFactory_var factory(static_cast<QAXBaseUnknown*>(this));
  QAXIFepParm* parameter = factory->CreateLiteral(iType, iName);
  if (!parameter)
    return E_FAIL;
  // A keyword starts without a value, whatever the factory gave.
  parameter->Unset();
  void* keyword = nullptr;
  const HRESULT hr = parameter->QueryInterface(IID_QAXICatalogKeyword, &keyword);
  // Drops the creation reference; after a successful query the keyword interface keeps the object
  // alive.
  parameter->Release();
  oKeyword = static_cast<QAXICatalogKeyword*>(keyword);
  return hr;
}
