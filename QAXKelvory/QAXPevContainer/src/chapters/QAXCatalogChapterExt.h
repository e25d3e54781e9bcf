// The chapter side of a chapter feature (late type "QAXCatalogChapter"): a BOA data extension
// (contract in QAXICatalogChapter.h). It keeps a copy of the chapter's "Keywords" list and a name
// index over it (each keyword under its display name and, when different, its feature name; a key
// taken first stays). Adding, removing and renaming a keyword through the chapter update both in
// place; ResetKeywordCache marks both stale, and they are read again from the model on next use.
// The catalog version is read once from the default values ("Version", 5 when unreadable).
//
// It also keeps the set of the names of the descriptions in "Descriptions" (exact, with case),
// read on first use, kept in step by AddDescription, RemoveDescription and NoteDescriptionRenamed,
// and dropped by ResetKeywordCache with the keyword cache.
//
// Keywords: QAXCatalogChapterExtKeywords.cpp; default values: QAXCatalogChapterExtDefaults.cpp;
// name, flags, descriptions, icon and dictionary type: QAXCatalogChapterExtContents.cpp;
// persistent queries: QAXCatalogChapterExtQueries.cpp; the name set:
// QAXCatalogChapterExtNames.cpp.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "QAXCatalogDescriptionNames.h"
#include "QAXHashDico.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXISpecAttrKey.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAX_var.h"

class QAXISpecAttrAccess;
class QAXISpecAttrKey;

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

  // Marks the keyword list, its name index and the description names stale; always S_OK.
  HRESULT ResetKeywordCache();
  // The chapter's catalog version, read once.
  int GetCatalogVersion();
  // Makes the next GetCatalogVersion read the version again (after a migration).
  void ResetCatalogVersion() { _catalogVersion = -1; }
  // The attribute access of the keyword's value feature in the default values, with one
  // reference, or null. iKeywordName may be a display name: the value feature is the one of the
  // keyword found under it.
  QAXISpecAttrAccess* GetAttrAccessValue(const QAXUnicodeString& iKeywordName);

  // oUsed 1 when a description of "Descriptions" other than iExcept (an implementation, may be
  // null) bears iName, compared exactly; else 0. S_OK; E_FAIL (oUsed 0) when the chapter has no
  // "Descriptions".
  ExportedByQAXKelvory HRESULT IsDescriptionNameUsed(const QAXUnicodeString& iName,
                                                     const QAXBaseUnknown* iExcept,
                                                     unsigned char& oUsed);
  // Tells the chapter that iDescription (one of its descriptions) now bears iNewName. A name
  // set that does not know the description under iOldName is dropped and read again.
  ExportedByQAXKelvory void NoteDescriptionRenamed(const QAXBaseUnknown* iDescription,
                                                   const QAXUnicodeString& iOldName,
                                                   const QAXUnicodeString& iNewName);
  // False when NoteDescriptionRenamed would not look at the old name given for iDescription (a
  // description just added, or no name set kept): a rename need not read it.
  bool ReadsOldName(const QAXBaseUnknown* iDescription);
  // Lets the set of description names go with its memory: it is read again when next asked.
  ExportedByQAXKelvory void DropDescriptionNames();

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
  // The caches after a keyword was added to the model, or before one leaves it.
  void NoteKeywordAdded(QAXICatalogKeyword* iKeyword, const QAXUnicodeString& iFeatureName);
  void ForgetKeyword(QAXICatalogKeyword* iKeyword);

  void LoadDescriptionNames();
  void RecordAppendedNames(QAXISpecAttrAccess* iAccess, QAXISpecAttrKey* iKey, int iSize);
  void RecordDescriptionName(QAXBaseUnknown* iDescription);
  void ForgetDescriptionName(QAXBaseUnknown* iDescription);
  // Records the name of the description added last, when it is still waiting.
  void RecordWaitingName();
  // Takes the descriptions out of "Descriptions" in one pass over the list, each with the
  // clean-up of its emptied reference, and lowers the count by their number. One that is not in
  // the list is left out when iSkipForeign is set; otherwise E_FAIL and nothing changes.
  HRESULT RemoveDescriptionFeatures(const std::vector<QAXBaseUnknown*>& iDescriptions,
                                    bool iSkipForeign);

  int _catalogVersion = -1;
  QAXListValQAXICatalogKeyword_var _keywords;
  QAXHashDico _index;
  unsigned char _listValid = 0;
  unsigned char _indexValid = 0;
  // Feature names of the keyword list, for the duplicate test of AddKeyword; follows the list.
  std::unordered_set<QAXUnicodeString> _featureNames;
  // Description names: the name of each description (by implementation) and how many bear it,
  // for a "Descriptions" list of _namesListSize entries. Document events do not drop it: renames
  // through SetName are noted, and a list that changed size behind its back is read again.
  unsigned char _namesValid = 0;
  int _namesListSize = 0;
  QAXCatalogDescriptionNames _descriptionNames;
  void NameInSet(const QAXBaseUnknown* iDescription, const QAXUnicodeString& iName);
  // The description added last, counted in the list but not yet named in the set: a new
  // description is most often renamed at once, and its first name is then never asked.
  QAXBaseUnknown_var _waitingName;
  // The keys AddDescription reads and writes, once found: a feature's keys stay its own.
  QAXISpecAttrKey_var _defaultValuesKey;
  QAXISpecAttrKey_var _descriptionsKey;
  QAXISpecAttrKey_var _countKey;
};

// The end-chapter flag forced to "intermediate" (2) on a chapter's implementation object.
// IsIntermediateChapterFeature: S_OK when it holds 2; S_FALSE when "kindIsEndChapter" is not an
// integer attribute; E_FAIL without attribute access or key, or for any other value.
// SetIntermediateChapterFeature: writes 2 (nothing when it holds 2 already), S_OK; S_FALSE when
// the attribute is not an integer; E_FAIL without attribute access or key.
ExportedByQAXKelvory HRESULT IsIntermediateChapterFeature(QAXBaseUnknown* iChapter);
ExportedByQAXKelvory HRESULT SetIntermediateChapterFeature(QAXBaseUnknown* iChapter);

// Marks the keyword cache of iChapter's chapter extension stale. E_FAIL on a null chapter or one
// without implementation.
ExportedByQAXKelvory HRESULT ResetChapterKeywordCache(QAXICatalogChapter*& iChapter);
