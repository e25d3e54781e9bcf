// The form of a keyword's value, picked once from the keyword's type: it decides how the value is
// stored, read and shown. Every site that treats values by type switches on the form.
#pragma once

#include "QAXICatalogDescription.h"
#include "QAXUnicodeString.h"

class QAXIFepType;

enum class QAXCatalogKeywordForm { Integer, Boolean, String, Real, Magnitude };

// True when iType is iBasic, the same pointer or the same component; false when either is null.
bool QAXCatalogIsType(QAXIFepType* iType, QAXIFepType* iBasic);

// The form of iType among the dictionary's basic types; any other type, or none, is a magnitude.
QAXCatalogKeywordForm QAXCatalogFormOf(QAXIFepType* iType);

// Calls iHandler with a zero value of the type that holds a value of iForm (int, unsigned char,
// QAXUnicodeString; double for reals and magnitudes) and answers what it answers.
template <class Handler>
decltype(auto) QAXCatalogWithValueOf(QAXCatalogKeywordForm iForm, Handler&& iHandler) {
  switch (iForm) {
  case QAXCatalogKeywordForm::Integer: {
    int value = 0;
    return iHandler(value);
  }
  case QAXCatalogKeywordForm::Boolean: {
    unsigned char value = 0;
    return iHandler(value);
  }
  case QAXCatalogKeywordForm::String: {
    QAXUnicodeString value;
    return iHandler(value);
  }
  default: {
    double value = 0.0;
    return iHandler(value);
  }
  }
}

// The description's setter for a value of each held type (a boolean as 0 or 1).
HRESULT QAXCatalogSetValue(QAXICatalogDescription& ioDescription, const QAXUnicodeString& iKeyword,
                           int iValue);
HRESULT QAXCatalogSetValue(QAXICatalogDescription& ioDescription, const QAXUnicodeString& iKeyword,
                           unsigned char iValue);
HRESULT QAXCatalogSetValue(QAXICatalogDescription& ioDescription, const QAXUnicodeString& iKeyword,
                           const QAXUnicodeString& iValue);
HRESULT QAXCatalogSetValue(QAXICatalogDescription& ioDescription, const QAXUnicodeString& iKeyword,
                           double iValue);
