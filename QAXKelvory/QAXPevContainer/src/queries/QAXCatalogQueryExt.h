// Queries over a chapter (late type "QAXCatalogChapter"): a BOA extension without state of its own
// (contract in QAXICatalogQuery.h). The query text becomes the body of a boolean function of x,
// compiled once per chapter walked and evaluated once per description through the chapter's
// knowledge instance; the dictionary type "QAXCatalogChapter" that types x exists only while an
// operation runs.
//
// An empty text selects every description (mode 0: the chapter's own; mode 1: those of every end
// chapter below it). A text the evaluator does not accept selects every description of the chapter
// in mode 0 and none in mode 1 through the result form; the HRESULT form answers E_FAIL and no
// result. The result form builds one type for all chapters walked (a keyword name once, the first
// keyword bearing it wins); the HRESULT form one per chapter. A description whose evaluation fails
// is never selected.
#pragma once

#include "QAXICatalogQuery.h"

class QAXICatalogChapter;
class QAXListValQAXICatalogDescription_var;

class QAXCatalogQueryExt : public QAXICatalogQuery {
  QAXDeclareClass;

public:
  QAXCatalogQueryExt();

  QAXICatalogQueryResult* RunQuery(const QAXUnicodeString& iQuery, int iMode) override;
  HRESULT RunQuery(QAXICatalogQueryResult*& ioResult, const QAXUnicodeString& iQuery,
                   int iMode) override;
  QAXICatalogDescription* FindFirstDescription(const QAXUnicodeString& iQuery) override;
  HRESULT IsDescriptionMatching(unsigned char& oMatch, QAXICatalogDescription* iDescription,
                                const QAXUnicodeString& iQuery) override;

protected:
  ~QAXCatalogQueryExt() override;

private:
  QAXICatalogChapter* Chapter(); // one reference, or null
};
