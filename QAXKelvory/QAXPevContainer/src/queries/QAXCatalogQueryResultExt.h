// A query result seen as a chapter and as a query (late type "QAXCatalogQueryResult"), so that
// code written for chapters takes a result: a TIE extension without data of its own. Questions
// about the chapter's content go to the result's chapter and come back unchanged (the chapter's
// own descriptions and count, not the result's); changes to the chapter are refused with E_FAIL
// (null for the pointer form of AddDescription) without looking at the arguments, except
// RenameKeyword, which renames the chapter's keyword. A result without chapter answers "", 0,
// null or E_FAIL.
//
// A query put to a result runs on the result's chapter. The two RunQuery forms refine: the text
// run is the result's own text A combined with the text B given, "((" + A + ") AND (" + B + "))",
// or the one that is not empty; FindFirstDescription and IsDescriptionMatching take the text given
// unchanged. A query that cannot run (no chapter, no query on it, no error manager) answers null or
// E_FAIL and leaves the result argument of RunQuery as it was.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"

class QAXCatalogQueryResultExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXCatalogQueryResultExt();

  // Virtual in the slot order of the two interfaces' operations. QAXICatalogQuery:
  virtual QAXICatalogDescription* FindFirstDescription(const QAXUnicodeString& iQuery);
  virtual HRESULT IsDescriptionMatching(unsigned char& oMatch, QAXICatalogDescription* iDescription,
                                        const QAXUnicodeString& iQuery);
  virtual HRESULT RunQuery(QAXICatalogQueryResult*& ioResult, const QAXUnicodeString& iQuery,
                           int iMode);
  virtual QAXICatalogQueryResult* RunQuery(const QAXUnicodeString& iQuery, int iMode);

  // QAXICatalogChapter.
  virtual QAXUnicodeString GetName();
  virtual HRESULT ListKeywords(QAXListValQAXICatalogKeyword_var*& ioKeywords);
  virtual QAXListValQAXICatalogKeyword_var* ListKeywords();
  virtual HRESULT FindKeyword(const QAXUnicodeString& iName, QAXICatalogKeyword*& oKeyword);
  virtual QAXICatalogKeyword* FindKeyword(const QAXUnicodeString& iName);
  virtual HRESULT AddKeyword(const QAXUnicodeString& iName, const QAXUnicodeString& iTypeName,
                             QAXICatalogKeyword*& oKeyword);
  virtual HRESULT AddKeyword(const QAXUnicodeString& iName, QAXIFepType* iType,
                             QAXICatalogKeyword*& oKeyword);
  virtual HRESULT RemoveKeyword(QAXICatalogKeyword* iKeyword);
  virtual QAXICatalogDescription* GetDefaultValues();
  virtual HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword, unsigned char iValue);
  virtual HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword, const QAXUnicodeString& iValue);
  virtual HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword, double iValue);
  virtual HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword, int iValue);
  virtual HRESULT UnsetDefaultValue(const QAXUnicodeString& iKeyword);
  virtual unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword, unsigned char& oValue);
  virtual unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue);
  virtual unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword, double& oValue);
  virtual unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword, int& oValue);
  virtual HRESULT ListDescriptions(QAXListValQAXICatalogDescription_var*& ioDescriptions);
  virtual QAXListValQAXICatalogDescription_var* ListDescriptions();
  virtual HRESULT AddDescription(QAXICatalogDescription*& oDescription,
                                 QAXILinkableObject* iObject);
  virtual QAXICatalogDescription* AddDescription(QAXILinkableObject* iObject);
  virtual HRESULT RemoveDescription(QAXICatalogDescription* iDescription);
  virtual unsigned char IsEndChapter();
  virtual HRESULT GetNumberOfDescriptions(int& oCount);
  virtual HRESULT SetIconName(const QAXUnicodeString& iName);
  virtual HRESULT GetIconName(QAXUnicodeString& oName);
  virtual HRESULT SetDictionaryType(const QAXUnicodeString& iType);
  virtual HRESULT GetDictionaryType(QAXUnicodeString& oType);
  // E_FAIL for an empty name, else S_OK; no query is made and oQuery is not written.
  virtual HRESULT AddPersistentQuery(const QAXUnicodeString& iName,
                                     QAXICatalogPersistentQuery*& oQuery);
  // S_OK for a query that is not null, E_FAIL for null; nothing is removed.
  virtual HRESULT RemovePersistentQuery(QAXICatalogPersistentQuery* iQuery, int iMode);
  // A result holds no persistent query: a list given is emptied and stays the caller's; S_OK.
  virtual HRESULT ListPersistentQueries(QAXListValQAXICatalogPersistentQuery_var*& ioQueries);
  virtual HRESULT ImportKeywords(const QAXICatalogChapter_var& iSource,
                                 const QAXListValQAXICatalogKeyword_var* iKeywords);
  virtual HRESULT RenameKeyword(QAXICatalogKeyword* iKeyword, const QAXUnicodeString& iNewName);
  virtual HRESULT CreateFamilyFromDesignTable(QAXIDesignTable* iTable);

protected:
  ~QAXCatalogQueryResultExt() override;

private:
  QAXICatalogQueryResult_var Result();
  QAXICatalogChapter_var Chapter();
  // The chapter's query interface; null when the query cannot run.
  QAXICatalogQuery_var ChapterQuery();
  QAXUnicodeString Refined(const QAXUnicodeString& iQuery);
};
