// The services of a document made by resolving a part-family member, asked of that document.
//   - GetListOfParmPublishers: always S_OK; oPublishers is a new list owned by the caller (or null
//     when nothing could be listed): the document's publishers of parameters.
//   - ComputeResolvedDocumentName: oFileName is the storage name of the resolved document, made
//     from the design table's cell (iRow is a configuration number, the sheet row is iRow + 1)
//     or from iName with blanks made "_", with ".QAXPart" appended. The first form answers S_OK
//     at once with iName + ".QAXPart" for iMode 0. S_OK, or E_FAIL (empty name, missing part,
//     or, in the second form, a part number that could not be set).
//   - UpdateResolvedDocument: synchronises the document's external links and updates its part
//     (the second form: every document of iDocuments, this one when it is null); E_FAIL with the
//     platform's message in oMessage when an update raises an error.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"
#include "QAXListPtrQAXDocument.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXUnicodeString.h"

class QAXIDesignTable;

ExportedByQAXKelvory extern const IID IID_QAXICatalogResolvedDocument;

class ExportedByQAXKelvory QAXICatalogResolvedDocument : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetListOfParmPublishers(const QAXListPtrQAXDocument* iDocuments,
                                          QAXListValQAXBaseUnknown_var*& oPublishers) = 0;
  virtual HRESULT ComputeResolvedDocumentName(int iMode, const QAXListPtrQAXDocument* iDocuments,
                                              QAXIDesignTable* iDesignTable, int iRow, int iColumn,
                                              const QAXUnicodeString& iName,
                                              QAXUnicodeString& oFileName,
                                              QAXUnicodeString& oMessage) = 0;
  virtual HRESULT ComputeResolvedDocumentName(QAXIDesignTable* iDesignTable, int iRow, int iColumn,
                                              const QAXUnicodeString& iName,
                                              QAXUnicodeString& oFileName) = 0;
  virtual HRESULT UpdateResolvedDocument(QAXUnicodeString& oMessage) = 0;
  virtual HRESULT UpdateResolvedDocument(int iMode, const QAXListPtrQAXDocument* iDocuments,
                                         QAXUnicodeString& oMessage) = 0;

protected:
  ~QAXICatalogResolvedDocument() override = default;
};

typedef QAX_var<QAXICatalogResolvedDocument> QAXICatalogResolvedDocument_var;
