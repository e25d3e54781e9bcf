// The chapter side of a chapter feature (late type "QAXCatalogChapter"): a BOA data extension
// (contract in QAXICatalogChapter.h). It keeps a copy of the chapter's "Keywords" list and a name
// index over it (each keyword under its display name and, when different, its feature name; a key
// taken first stays). Adding, removing and renaming a keyword through the chapter update both in
// place; ResetKeywordCache marks both stale, and they are read again from the model on next use.
// The catalog version is read once from the default values ("Version", 5 when unreadable).
//
// The keyword operations live in QAXCatalogChapterExtKeywords.cpp; the other operations of the
// interface are built elsewhere and answer E_NOTIMPL (null, 0 or an empty text) until then.
#pragma once

#include <unordered_set>

#include "QAXHashDico.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXListValQAXICatalogKeyword_var.h"

class QAXISpecAttrAccess;

class QAXCatalogChapterExt : public QAXICatalogChapter {
  QAXDeclareClass;

public:
  QAXCatalogChapterExt();

  QAXUnicodeString GetName() override;
  unsigned char IsEndChapter() override;

  QAXListValQAXICatalogKeyword_var* ListKeywords() override;
  HRESULT ListKeywords(QAXListValQAXICatalogKeyword_var*& ioKeywords) override;
  QAXICatalogKeyword* FindKeyword(const QAXUnicodeString& iName) override;
  HRESULT FindKeyword(const QAXUnicodeString& iName, QAXICatalogKeyword*& oKeyword) override;
  HRESULT AddKeyword(const QAXUnicodeString& iName, const QAXUnicodeString& iTypeName,
                     QAXICatalogKeyword*& oKeyword) override;
  HRESULT AddKeyword(const QAXUnicodeString& iName, QAXIFepType* iType,
                     QAXICatalogKeyword*& oKeyword) override;
  HRESULT RemoveKeyword(QAXICatalogKeyword* iKeyword) override;

  HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword,
                          const QAXUnicodeString& iValue) override;
  HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword, unsigned char iValue) override;
  HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword, double iValue) override;
  HRESULT SetDefaultValue(const QAXUnicodeString& iKeyword, int iValue) override;
  HRESULT UnsetDefaultValue(const QAXUnicodeString& iKeyword) override;
  unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword,
                                QAXUnicodeString& oValue) override;
  unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword, unsigned char& oValue) override;
  unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword, double& oValue) override;
  unsigned char GetDefaultValue(const QAXUnicodeString& iKeyword, int& oValue) override;

  HRESULT GetNumberOfDescriptions(int& oCount) override;
  QAXListValQAXICatalogDescription_var* ListDescriptions() override;
  HRESULT ListDescriptions(QAXListValQAXICatalogDescription_var*& ioDescriptions) override;
  QAXICatalogDescription* AddDescription(QAXILinkableObject* iObject) override;
  HRESULT AddDescription(QAXICatalogDescription*& oDescription,
                         QAXILinkableObject* iObject) override;
  HRESULT RemoveDescription(QAXICatalogDescription* iDescription) override;
  HRESULT CreateFamilyFromDesignTable(QAXIDesignTable* iTable) override;

  HRESULT AddPersistentQuery(const QAXUnicodeString& iName,
                             QAXICatalogPersistentQuery*& oQuery) override;
  HRESULT RemovePersistentQuery(QAXICatalogPersistentQuery* iQuery, int iMode) override;
  HRESULT ListPersistentQueries(QAXListValQAXICatalogPersistentQuery_var*& ioQueries) override;

  QAXICatalogDescription* GetDefaultValues() override;
  HRESULT SetIconName(const QAXUnicodeString& iName) override;
  HRESULT GetIconName(QAXUnicodeString& oName) override;
  HRESULT SetDictionaryType(const QAXUnicodeString& iType) override;
  HRESULT GetDictionaryType(QAXUnicodeString& oType) override;

  HRESULT ImportKeywords(const QAXICatalogChapter_var& iSource,
                         const QAXListValQAXICatalogKeyword_var* iKeywords) override;
  HRESULT RenameKeyword(QAXICatalogKeyword* iKeyword, const QAXUnicodeString& iNewName) override;

  // Marks the keyword list and the name index stale; always S_OK.
  HRESULT ResetKeywordCache();
  // The chapter's catalog version, read once.
  int GetCatalogVersion();
  // The attribute access of the keyword's value feature in the default values, with one
  // reference, or null.
  QAXISpecAttrAccess* GetAttrAccessValue(const QAXUnicodeString& iKeywordName);

protected:
  ~QAXCatalogChapterExt() override;

private:
  void LoadKeywordList();
  void LoadKeywordIndex();
  HRESULT AddKeywordToIndex(QAXICatalogKeyword* iKeyword);
  // Removes the entry under iKey only when it holds iKeyword (same implementation).
  void RemoveIndexEntry(const QAXUnicodeString& iKey, QAXICatalogKeyword* iKeyword);
  void ClearIndex();
  HRESULT CheckKeywordOwner(QAXICatalogKeyword* iKeyword);

  int _catalogVersion = -1;
  QAXListValQAXICatalogKeyword_var _keywords;
  QAXHashDico _index;
  unsigned char _listValid = 0;
  unsigned char _indexValid = 0;
  // Feature names of the keyword list, for the duplicate test of AddKeyword; follows the list.
  std::unordered_set<QAXUnicodeString> _featureNames;
};

// Marks the keyword cache of iChapter's chapter extension stale. E_FAIL on a null chapter or one
// without implementation.
ExportedByQAXKelvory HRESULT ResetChapterKeywordCache(QAXICatalogChapter*& iChapter);
