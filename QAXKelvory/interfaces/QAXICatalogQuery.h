// Queries over a chapter's descriptions: a text of the knowledge language, the body of a boolean
// function of x, the description under test. iMode is a QAXCatalogQueryMode.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXCatalogQueryMode.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXICatalogDescription;
class QAXICatalogQueryResult;

ExportedByQAXKelvory extern const IID IID_QAXICatalogQuery;

class ExportedByQAXKelvory QAXICatalogQuery : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // A new result with one reference for the caller; null when the query cannot run.
  virtual QAXICatalogQueryResult* RunQuery(const QAXUnicodeString& iQuery, int iMode) = 0;
  // Releases what ioResult held and sets it null first; on success it receives the new result
  // with one reference.
  virtual HRESULT RunQuery(QAXICatalogQueryResult*& ioResult, const QAXUnicodeString& iQuery,
                           int iMode) = 0;
  // The first description of the chapter itself that the query selects, without a reference of
  // its own (it lives in the catalog document); null when none.
  virtual QAXICatalogDescription* FindFirstDescription(const QAXUnicodeString& iQuery) = 0;
  // oMatch 1 when the query selects iDescription; E_FAIL for a description of another chapter.
  virtual HRESULT IsDescriptionMatching(unsigned char& oMatch, QAXICatalogDescription* iDescription,
                                        const QAXUnicodeString& iQuery) = 0;

protected:
  ~QAXICatalogQuery() override = default;
};

typedef QAX_var<QAXICatalogQuery> QAXICatalogQuery_var;
