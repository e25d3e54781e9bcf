// The library import service of a catalog document, implemented by another library of the host:
// builds a catalog from a library of documents. The meaning of the four paths and the two options
// is the service's own; any answer but S_OK is a failure.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

ExportedByQAXKelvory extern const IID IID_QAXICatalogFromLibrary;

class ExportedByQAXKelvory QAXICatalogFromLibrary : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT CreateCatalogFromLibrary(const BSTR& iPath1, const BSTR& iPath2,
                                           const BSTR& iPath3, const BSTR& iPath4, short iOption1,
                                           short iOption2) = 0;

protected:
  ~QAXICatalogFromLibrary() override = default;
};

typedef QAX_var<QAXICatalogFromLibrary> QAXICatalogFromLibrary_var;
