// Adapter base of the extensions that answer QAXICatalogResolvedDocument for a document type:
// each operation answers E_NOTIMPL until the extension gives its own.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXKelvoryExport.h"
#include "QAXListPtrQAXDocument.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXUnicodeString.h"

class QAXIDesignTable;

// None of the operations is pure, so an extension compiles with only some of them overridden. A
// signature that differs slightly adds a new function instead of replacing the default; marking it
// override makes the compiler refuse it.
class ExportedByQAXKelvory QAXECatalogResolvedDocument : public QAXBaseUnknown {
public:
  QAXECatalogResolvedDocument();

  virtual HRESULT GetListOfParmPublishers(const QAXListPtrQAXDocument* iDocuments,
                                          QAXListValQAXBaseUnknown_var*& oPublishers);
  virtual HRESULT ComputeResolvedDocumentName(int iMode, const QAXListPtrQAXDocument* iDocuments,
                                              QAXIDesignTable* iDesignTable, int iRow, int iColumn,
                                              const QAXUnicodeString& iName,
                                              QAXUnicodeString& oFileName,
                                              QAXUnicodeString& oMessage);
  // Overriding only one of the two forms in a derived class hides the other from calls made
  // through that class, unless a using declaration brings it back.
  virtual HRESULT ComputeResolvedDocumentName(QAXIDesignTable* iDesignTable, int iRow, int iColumn,
                                              const QAXUnicodeString& iName,
                                              QAXUnicodeString& oFileName);
  virtual HRESULT UpdateResolvedDocument(QAXUnicodeString& oMessage);
  virtual HRESULT UpdateResolvedDocument(int iMode, const QAXListPtrQAXDocument* iDocuments,
                                         QAXUnicodeString& oMessage);

protected:
  // Being protected, it keeps code outside the hierarchy from deleting an object through this
  // type.
  ~QAXECatalogResolvedDocument() override;
};
