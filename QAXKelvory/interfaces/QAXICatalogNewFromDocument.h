// What a NewFrom copy of a pointed document of some type takes along: asked of the transient
// object of late type <document type> + "_ForCatalog". Every operation answers S_OK or E_FAIL.
//   - GetNewFromMode: the mode handed to the NewFrom service.
//   - FilterDocumentsToCopy: appends to oDocIds the identifiers of iDocIds to copy (the first
//     one is the copied document itself); the identifiers stay owned by the caller.
//   - FilterPathsToCopy: the same choice made on file paths.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"
#include "QAXListPtrQAXIDocId.h"
#include "QAXListValQAXUnicodeString.h"

class QAXICatalogDescription;

ExportedByQAXKelvory extern const IID IID_QAXICatalogNewFromDocument;

class ExportedByQAXKelvory QAXICatalogNewFromDocument : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetNewFromMode(QAXICatalogDescription* iDescription, int& oMode) = 0;
  virtual HRESULT FilterDocumentsToCopy(QAXICatalogDescription* iDescription,
                                        const QAXListPtrQAXIDocId& iDocIds,
                                        QAXListPtrQAXIDocId& oDocIds) = 0;
  virtual HRESULT FilterPathsToCopy(QAXICatalogDescription* iDescription,
                                    const QAXListValQAXUnicodeString& iPaths,
                                    QAXListValQAXUnicodeString& oPaths) = 0;

protected:
  ~QAXICatalogNewFromDocument() override = default;
};

typedef QAX_var<QAXICatalogNewFromDocument> QAXICatalogNewFromDocument_var;
