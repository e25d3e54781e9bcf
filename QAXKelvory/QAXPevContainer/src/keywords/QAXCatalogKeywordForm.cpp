// The keyword forms and the typed value setters of a description.
#include "QAXCatalogKeywordForm.h"

#include "QAXIFepType.h"
#include "QAXParmDictionary.h"

// Comparing GetImpl as well as the pointers matters because two different interface pointers can
// belong to one component.
bool QAXCatalogIsType(QAXIFepType* iType, QAXIFepType* iBasic) {
  return iType && iBasic && (iType == iBasic || iType->GetImpl() == iBasic->GetImpl());
}

// A null type fails all four tests and ends as Magnitude. So does a basic type whose dictionary
// pointer is null, since QAXCatalogIsType never matches null.
QAXCatalogKeywordForm QAXCatalogFormOf(QAXIFepType* iType) {
  if (QAXCatalogIsType(iType, QAXParmDictionary::IntegerType))
    return QAXCatalogKeywordForm::Integer;
  if (QAXCatalogIsType(iType, QAXParmDictionary::BooleanType))
    return QAXCatalogKeywordForm::Boolean;
  if (QAXCatalogIsType(iType, QAXParmDictionary::StringType))
    return QAXCatalogKeywordForm::String;
  if (QAXCatalogIsType(iType, QAXParmDictionary::RealType))
    return QAXCatalogKeywordForm::Real;
  return QAXCatalogKeywordForm::Magnitude;
}

HRESULT QAXCatalogSetValue(QAXICatalogDescription& ioDescription, const QAXUnicodeString& iKeyword,
                           int iValue) {
  return ioDescription.SetInteger(iKeyword, iValue);
}

// Overload resolution picks the setter from the C++ type alone: an unsigned char 1 is set as a
// boolean, an int 1 as an integer.
HRESULT QAXCatalogSetValue(QAXICatalogDescription& ioDescription, const QAXUnicodeString& iKeyword,
                           unsigned char iValue) {
  return ioDescription.SetBoolean(iKeyword, iValue);
}

HRESULT QAXCatalogSetValue(QAXICatalogDescription& ioDescription, const QAXUnicodeString& iKeyword,
                           const QAXUnicodeString& iValue) {
  return ioDescription.SetString(iKeyword, iValue);
}

// Serves both Real and Magnitude, since both forms hold a double.
HRESULT QAXCatalogSetValue(QAXICatalogDescription& ioDescription, const QAXUnicodeString& iKeyword,
                           double iValue) {
  return ioDescription.SetDouble(iKeyword, iValue);
}
