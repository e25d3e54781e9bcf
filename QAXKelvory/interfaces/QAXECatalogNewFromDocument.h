// Adapter base of the extensions that answer QAXICatalogNewFromDocument for a document type: each
// operation answers E_NOTIMPL until the extension gives its own.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXKelvoryExport.h"
#include "QAXListPtrQAXIDocId.h"
#include "QAXListValQAXUnicodeString.h"

class QAXICatalogDescription;

class ExportedByQAXKelvory QAXECatalogNewFromDocument : public QAXBaseUnknown {
public:
  QAXECatalogNewFromDocument();

  virtual HRESULT GetNewFromMode(QAXICatalogDescription* iDescription, int& oMode);
  virtual HRESULT FilterDocumentsToCopy(QAXICatalogDescription* iDescription,
                                        const QAXListPtrQAXIDocId& iDocIds,
                                        QAXListPtrQAXIDocId& oDocIds);
  virtual HRESULT FilterPathsToCopy(QAXICatalogDescription* iDescription,
                                    const QAXListValQAXUnicodeString& iPaths,
                                    QAXListValQAXUnicodeString& oPaths);

protected:
  ~QAXECatalogNewFromDocument() override;
};
