// Previews of documents kept by a product-data-management environment. Implemented outside this
// library, on the storage environments of document identifiers; this library only calls it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"

class QAXIDocId;
class QAXPixelImage;

ExportedByQAXKelvory extern const IID IID_QAXICatalogPDMServices;

class ExportedByQAXKelvory QAXICatalogPDMServices : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The preview of the document of iDocId with one reference for the caller in oImage (null
  // when the environment has none).
  virtual HRESULT GetDocumentPreview(QAXIDocId* iDocId, QAXPixelImage*& oImage) = 0;

protected:
  ~QAXICatalogPDMServices() override = default;
};

typedef QAX_var<QAXICatalogPDMServices> QAXICatalogPDMServices_var;
