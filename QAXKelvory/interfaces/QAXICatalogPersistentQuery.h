// A query kept in the catalog (a generative query): its knowledge expression, the chapter it
// searches (the pointed chapter, possibly in another catalog document), the chapter that owns it,
// the results it stored there as descriptions, and the local time of its last stored run.
//
// Pointers handed out carry one reference for the caller; lists handed out as new pointers belong
// to the caller, who deletes them. The stamp is the zero time when the query was never stored.
// The four reserved operations answer E_NOTIMPL.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXICatalogChapter;
class QAXICatalogQueryResult;
class QAXIFepExpression;
class QAXListValQAXICatalogDescription_var;
class QAXTime;

ExportedByQAXKelvory extern const IID IID_QAXICatalogPersistentQuery;

class ExportedByQAXKelvory QAXICatalogPersistentQuery : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The owning chapter; null when none.
  virtual QAXICatalogChapter* GetChapter() = 0;
  // The chapter searched; iBindMode 1 loads what is needed. E_FAIL, oChapter null, when missing.
  virtual HRESULT GetPointedChapter(QAXICatalogChapter*& oChapter, int iBindMode) = 0;
  // Points the query at iObject (null unsets the link) and gives the query its default values;
  // S_FALSE when it had them already.
  virtual HRESULT SetPointedChapter(QAXBaseUnknown* iObject) = 0;
  // The stored expression; E_FAIL when none.
  virtual HRESULT GetExpression(QAXIFepExpression*& oExpression) = 0;
  // The body text of the stored expression, empty when there is none.
  virtual HRESULT GetQuery(QAXUnicodeString& oQuery) = 0;
  virtual HRESULT SetExpression(QAXIFepExpression* iExpression) = 0;
  virtual HRESULT SetQuery(const QAXUnicodeString& iQuery) = 0;
  // Runs the query on the pointed chapter's end chapters; iStore 1 also stores the results in
  // the owning chapter and stamps the run. A null ioResults receives a new list.
  virtual HRESULT RunQuery(int iStore, QAXListValQAXICatalogDescription_var*& ioResults) = 0;
  virtual HRESULT GetLocalStamp(QAXTime& oTime) = 0;
  virtual HRESULT SetLocalStamp(const QAXTime& iTime) = 0;
  // A new list of the stored results in the owning chapter; E_FAIL when there are none.
  virtual HRESULT GetResultDescriptions(QAXListValQAXICatalogDescription_var*& ioDescriptions) = 0;
  // The stored results as a new query result (owning chapter, empty text, mode 1).
  virtual HRESULT GetQueryResult(QAXICatalogQueryResult*& oResult) = 0;
  virtual HRESULT Reserved1() = 0;
  virtual HRESULT Reserved2() = 0;
  virtual HRESULT Reserved3() = 0;
  virtual HRESULT Reserved4() = 0;

protected:
  ~QAXICatalogPersistentQuery() override = default;
};

typedef QAX_var<QAXICatalogPersistentQuery> QAXICatalogPersistentQuery_var;
