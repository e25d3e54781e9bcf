// The reconciliation of resolved parts with the product-data-management system, implemented by
// another library on a document environment: the data of a resolved part being replaced is read
// before the save and written onto the new part after it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"
#include "_SEQUENCE_octet.h"

class QAXDocument;
class QAXIDocId;

ExportedByQAXKelvory extern const IID IID_QAXICatalogDocsReconcileOperations;

class ExportedByQAXKelvory QAXICatalogDocsReconcileOperations : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // May hand back, in ioDocument, the document to save in place of the one given.
  virtual HRESULT PrepareDocumentToSave(QAXDocument*& ioDocument) = 0;
  virtual HRESULT GetReconcileData(QAXDocument* iDocument, int& oState, _SEQUENCE_octet& oFirst,
                                   _SEQUENCE_octet& oSecond) = 0;
  virtual HRESULT SetReconcileData(QAXDocument*& ioDocument, int& iState, _SEQUENCE_octet& iFirst,
                                   _SEQUENCE_octet& iSecond) = 0;
  // An identifier handed back in ioDocId is released by the caller.
  virtual HRESULT ReconcileDocument(QAXDocument*& ioDocument, QAXIDocId*& ioDocId) = 0;

protected:
  ~QAXICatalogDocsReconcileOperations() override = default;
};

typedef QAX_var<QAXICatalogDocsReconcileOperations> QAXICatalogDocsReconcileOperations_var;
