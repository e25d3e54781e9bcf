// The services of a resolved part document (contract in QAXICatalogResolvedDocument.h): an
// extension, without data, of the late type "QAXPart" behind the TIE of that interface. The
// document is the extension's implementation object; its part is the part of the root container
// of type QAXIPrtContainer.
#pragma once

#include "QAXECatalogResolvedDocument.h"
#include "QAXClassMacros.h"
#include "QAXListPtrQAXDocument.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXUnicodeString.h"

class QAXDocument;
class QAXIDesignTable;

class QAXPevResolvedDocumentQAXPartTemporary : public QAXECatalogResolvedDocument {
  QAXDeclareClass;

public:
  QAXPevResolvedDocumentQAXPartTemporary();

  HRESULT GetListOfParmPublishers(const QAXListPtrQAXDocument* iDocuments,
                                  QAXListValQAXBaseUnknown_var*& oPublishers) override;
  HRESULT ComputeResolvedDocumentName(int iMode, const QAXListPtrQAXDocument* iDocuments,
                                      QAXIDesignTable* iDesignTable, int iRow, int iColumn,
                                      const QAXUnicodeString& iName, QAXUnicodeString& oFileName,
                                      QAXUnicodeString& oMessage) override;
  HRESULT ComputeResolvedDocumentName(QAXIDesignTable* iDesignTable, int iRow, int iColumn,
                                      const QAXUnicodeString& iName,
                                      QAXUnicodeString& oFileName) override;
  HRESULT UpdateResolvedDocument(QAXUnicodeString& oMessage) override;
  HRESULT UpdateResolvedDocument(int iMode, const QAXListPtrQAXDocument* iDocuments,
                                 QAXUnicodeString& oMessage) override;

protected:
  ~QAXPevResolvedDocumentQAXPartTemporary() override;

private:
  QAXDocument* Document();
};
