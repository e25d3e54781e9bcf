// Keyword factory of a feature container: knowledge types by name and new valueless literal
// parameters answered as keywords. Results carry one reference for the caller.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXICatalogKeyword;
class QAXIFepType;

ExportedByQAXKelvory extern const IID IID_QAXICatalogKeywordFactory;

class ExportedByQAXKelvory QAXICatalogKeywordFactory : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // A new parameter of that name and type in the container, without a value. E_FAIL, oKeyword
  // untouched, when the container's parameter factory makes none (a null type among others).
  virtual HRESULT CreateKeyword(const QAXUnicodeString& iName, QAXIFepType* iType,
                                QAXICatalogKeyword*& oKeyword) = 0;
  // FindType, then the first form; a type name that names no type: E_FAIL, oKeyword null.
  virtual HRESULT CreateKeyword(const QAXUnicodeString& iName, const QAXUnicodeString& iTypeName,
                                QAXICatalogKeyword*& oKeyword) = 0;
  // "Integer", "Boolean", "String", "Real" (compared exactly, with case), else a magnitude of that
  // name; E_FAIL, oType null, for an unknown name. A unit symbol ("mm") names no type.
  virtual HRESULT FindType(const QAXUnicodeString& iTypeName, QAXIFepType*& oType) = 0;

protected:
  ~QAXICatalogKeywordFactory() override = default;
};

typedef QAX_var<QAXICatalogKeywordFactory> QAXICatalogKeywordFactory_var;
