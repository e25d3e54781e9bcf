// The answer of a query: the chapter queried, the query text, the selected descriptions in the
// order of selection, and the query mode. A snapshot: later changes of the chapter do not reach
// it. Positions count from 1.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXListValQAXICatalogDescription_var;

ExportedByQAXKelvory extern const IID IID_QAXICatalogQueryResult;

class ExportedByQAXKelvory QAXICatalogQueryResult : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The chapter with one reference; null (E_FAIL, oChapter untouched) when there is none.
  virtual QAXICatalogChapter* GetChapter() = 0;
  virtual HRESULT GetChapter(QAXICatalogChapter*& oChapter) = 0;
  virtual QAXUnicodeString GetQuery() = 0;
  virtual int Size() = 0;
  // A QAXCatalogQueryMode.
  virtual int GetQueryMode() = 0;
  // A new copy of the descriptions that the caller deletes; empty when the result holds none.
  virtual QAXListValQAXICatalogDescription_var* AsAList() = 0;
  // Deletes what ioList held and sets it null; then a new copy for the caller, or E_FAIL (ioList
  // null) when the result holds no description.
  virtual HRESULT AsAList(QAXListValQAXICatalogDescription_var*& ioList) = 0;
  // The description at iPosition with one reference; null outside 1 to Size.
  virtual QAXICatalogDescription* DescriptionAt(int iPosition) = 0;

protected:
  ~QAXICatalogQueryResult() override = default;
};

typedef QAX_var<QAXICatalogQueryResult> QAXICatalogQueryResult_var;
