// A catalog chapter: its keywords, the default values of its descriptions, its descriptions and
// persistent queries, its icon and dictionary type. A query result answers it too, leaning on the
// chapter it was made from.
//
// Pointers handed out carry one reference for the caller; lists handed out as new pointers belong
// to the caller, who deletes them. A null list pointer given "in and out" receives a new list; a
// list given is emptied and refilled. The GetDefaultValue forms answer 1 when a value was read,
// else 0 with the output cleared.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXICatalogKeyword;
class QAXICatalogPersistentQuery;
class QAXIDesignTable;
class QAXIFepType;
class QAXILinkableObject;
class QAXListValQAXICatalogDescription_var;
class QAXListValQAXICatalogKeyword_var;
class QAXListValQAXICatalogPersistentQuery_var;

typedef QAX_var<QAXICatalogChapter> QAXICatalogChapter_var;

ExportedByQAXKelvory extern const IID IID_QAXICatalogChapter;

class ExportedByQAXKelvory QAXICatalogChapter : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXUnicodeString GetName() = 0;
  virtual unsigned char IsEndChapter() = 0;

  // Null when no list could be made.
  virtual QAXListValQAXICatalogKeyword_var* ListKeywords() = 0;
  virtual HRESULT ListKeywords(QAXListValQAXICatalogKeyword_var*& ioKeywords) = 0;
  // By display name or feature name; null (E_FAIL) when absent.
  virtual QAXICatalogKeyword* FindKeyword(const QAXUnicodeString& iName) = 0;
  virtual HRESULT FindKeyword(const QAXUnicodeString& iName, QAXICatalogKeyword*& oKeyword) = 0;
  // S_FALSE, oKeyword null, when a keyword of that feature name exists already.
  virtual HRESULT AddKeyword(const QAXUnicodeString& iName, const QAXUnicodeString& iTypeName,
                             QAXICatalogKeyword*& oKeyword) = 0;
  virtual HRESULT AddKeyword(const QAXUnicodeString& iName, QAXIFepType* iType,
                             QAXICatalogKeyword*& oKeyword) = 0;
  virtual HRESULT RemoveKeyword(QAXICatalogKeyword* iKeyword) = 0;

  virtual HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword,
                                  const QAXUnicodeString& iValue) = 0;
  virtual HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword, unsigned char iValue) = 0;
  virtual HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword, double iValue) = 0;
  virtual HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword, int iValue) = 0;
  virtual HRESULT UnsetDefaultValue(const QAXUnicodeString& iKeyword) = 0;
  virtual unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword,
                                        QAXUnicodeString& oValue) = 0;
  virtual unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword,
                                        unsigned char& oValue) = 0;
  virtual unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword, double& oValue) = 0;
  virtual unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword, int& oValue) = 0;

  virtual HRESULT GetNumberOfDescriptions(int& oCount) = 0;
  // Null when the chapter has none.
  virtual QAXListValQAXICatalogDescription_var* ListDescriptions() = 0;
  virtual HRESULT ListDescriptions(QAXListValQAXICatalogDescription_var*& ioDescriptions) = 0;
  // A new description pointing to iObject (may be null); null on failure.
  virtual QAXICatalogDescription* AddDescription(QAXILinkableObject* iObject) = 0;
  virtual HRESULT AddDescription(QAXICatalogDescription*& oDescription,
                                 QAXILinkableObject* iObject) = 0;
  virtual HRESULT RemoveDescription(QAXICatalogDescription* iDescription) = 0;
  virtual HRESULT CreateFamilyFromDesignTable(QAXIDesignTable* iTable) = 0;

  virtual HRESULT AddPersistentQuery(const QAXUnicodeString& iName,
                                     QAXICatalogPersistentQuery*& oQuery) = 0;
  virtual HRESULT RemovePersistentQuery(QAXICatalogPersistentQuery* iQuery, int iMode) = 0;
  virtual HRESULT ListPersistentQueries(QAXListValQAXICatalogPersistentQuery_var*& ioQueries) = 0;

  // Null when the chapter holds none.
  virtual QAXICatalogDescription* GetDefaultValues() = 0;
  virtual HRESULT SetIconName(const QAXUnicodeString& iName) = 0;
  virtual HRESULT GetIconName(QAXUnicodeString& oName) = 0;
  virtual HRESULT SetDictionaryType(const QAXUnicodeString& iType) = 0;
  virtual HRESULT GetDictionaryType(QAXUnicodeString& oType) = 0;

  // The keywords of iKeywords (all of iSource's when null or empty), with their flags,
  // authorised values and default values.
  virtual HRESULT ImportKeywords(const QAXICatalogChapter_var& iSource,
                                 const QAXListValQAXICatalogKeyword_var* iKeywords) = 0;
  virtual HRESULT RenameKeyword(QAXICatalogKeyword* iKeyword, const QAXUnicodeString& iNewName) = 0;

protected:
  ~QAXICatalogChapter() override = default;
};
