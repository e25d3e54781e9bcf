// The persistent-query side of a query feature (late type "QAXCatalogPersistentQuery"): a BOA
// extension (contract in QAXICatalogPersistentQuery.h) that keeps nothing of its own; everything
// lives in the attributes of the query ("FepQuery", "ExternalObject", "LocalStamp",
// "DefaultValues") and of its owning chapter ("DefaultValues", "Descriptions",
// "numberOfDescriptions").
//
// A stored result of the query is a description of the owning chapter instantiated from the
// query's default values, pointing to the result description it stands for. A stored run
// replaces the previous stored results: a result found again keeps its stored description, the
// others are removed.
//
// Two behaviours differ from the first design of the feature: a valued keyword receives the
// searched chapter's default value only when that chapter has one (otherwise the stored result
// keeps the value it took over from its result), and a query pointing into its own catalog does
// not take its owning chapter as the chapter to search.
//
// Sources: pointing, expression and stamps here; running and storing in
// QAXCatalogPersistentQueryExtRun.cpp; the naming of stored results in
// QAXCatalogPersistentQueryExtNaming.cpp.
#pragma once

#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXListValQAXUnicodeString.h"

class QAXICatalogDescription;
class QAXISpecObject;

class QAXCatalogPersistentQueryExt : public QAXICatalogPersistentQuery {
  QAXDeclareClass;

public:
  QAXCatalogPersistentQueryExt() = default;

  QAXICatalogChapter* GetChapter() override;
  HRESULT GetPointedChapter(QAXICatalogChapter*& oChapter, int iBindMode) override;
  HRESULT SetPointedChapter(QAXBaseUnknown* iObject) override;
  HRESULT GetExpression(QAXIFepExpression*& oExpression) override;
  HRESULT GetQuery(QAXUnicodeString& oQuery) override;
  HRESULT SetExpression(QAXIFepExpression* iExpression) override;
  HRESULT SetQuery(const QAXUnicodeString& iQuery) override;
  HRESULT RunQuery(int iStore, QAXListValQAXICatalogDescription_var*& ioResults) override;
  HRESULT GetLocalStamp(QAXTime& oTime) override;
  HRESULT SetLocalStamp(const QAXTime& iTime) override;
  HRESULT GetResultDescriptions(QAXListValQAXICatalogDescription_var*& ioDescriptions) override;
  HRESULT GetQueryResult(QAXICatalogQueryResult*& oResult) override;
  HRESULT Reserved1() override;
  HRESULT Reserved2() override;
  HRESULT Reserved3() override;
  HRESULT Reserved4() override;

  // The function "Exp" of that body and signature, put into "FepQuery". E_FAIL, nothing
  // changed, for an empty text or when no function can be made.
  HRESULT MakeQueryExpression(const QAXUnicodeString& iBody, const QAXUnicodeString& iSignature);
  // Stores iResults as descriptions of the owning chapter (see the class comment). The result of
  // the last naming; E_FAIL when there is nothing to store (every previous stored result is
  // removed then too).
  HRESULT StorePersistentQueryResults(QAXListValQAXICatalogDescription_var* iResults,
                                      QAXICatalogChapter* iSearched,
                                      const QAXUnicodeString& iQuery);
  // The keywords of iOwner that name a stored result: the open ones (unvalued, not in the query,
  // not in the naming rule; only when the chapter has "NamingRuleKW") and the valued ones.
  // Always E_FAIL; only the lists count.
  HRESULT SelectNamingKeywords(QAXICatalogChapter* iOwner, const QAXUnicodeString& iQuery,
                               QAXListValQAXICatalogKeyword_var& oOpen,
                               QAXListValQAXICatalogKeyword_var& oValued);
  // Gives the stored result iStored its valued keywords' values and its name. S_OK; E_FAIL when
  // an argument is missing.
  HRESULT NameStoredResult(QAXICatalogChapter* iOwner, QAXICatalogDescription* iStored,
                           QAXICatalogChapter* iSearched, QAXICatalogDescription* iResult,
                           QAXListValQAXICatalogKeyword_var* iOpen,
                           QAXListValQAXICatalogKeyword_var* iValued);

  // The entries of the chapter's naming rule "NamingRuleKW" into oEntries; false, oEntries
  // empty, when the chapter has no such keyword.
  static bool NamingEntries(QAXICatalogChapter& iOwner, QAXListValQAXUnicodeString& oEntries);

protected:
  ~QAXCatalogPersistentQueryExt() override = default;

private:
  // The query's default values (one reference), or null.
  QAXISpecObject* QueryDefaultValues();
  // Instantiates the owning chapter's default values into the query's "DefaultValues"; the
  // instance with one reference, or null.
  QAXISpecObject* MakeQueryDefaultValues();
  // The chapter to search: the chapter named like the owning chapter in the pointed catalog
  // when there is one (other than the owning chapter), else the pointed chapter. Takes over and
  // hands back one reference.
  QAXICatalogChapter* ChapterToSearch(QAXICatalogChapter* iPointed);
};
