// The small services of the catalog model: names of features and documents, the alias of
// chapters, descriptions and persistent queries, the "Name" keyword of a description, attribute
// access, keyword-value lookups by name, and comparison, hashing, sorting and lookup over plain
// arrays of object pointers. Static members only; never instantiated.
//
// Objects handed out carry one reference for the caller, and only on success, except
// GetAttrAccessAndKey, which hands out the access as soon as it exists (the caller releases it
// whenever it is set).
//
// Sorting and lookup install the comparison they are given as the process-wide comparison in
// force, and leave it there. The name and feature probes are process-wide too: a caller that
// sets one for a lookup clears it afterwards, and one that changes it during another's lookup
// restores it. A sort or lookup must not run inside another one's comparison.
#pragma once

#include <string>
#include <string_view>

#include "QAXBaseUnknown.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"

class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXICatalogKeyword;
class QAXIDocId;
class QAXISpecAttrAccess;
class QAXISpecAttrKey;
class QAXISpecObject;
class QAXSpecFeatureReader;
class QAXListValQAXICatalogKeyword_var;
class QAXListValQAXUnicodeString;

class ExportedByQAXKelvory QAXCatalogServices {
public:
  // State of a name: 0 no "Name" attribute (or, for the keyword, no value), 1 present but not
  // valued (for the keyword: no "Name" keyword), 2 valued.
  enum NameAttrStatusEnum { NameAttrAbsent = 0, NameAttrNotValued = 1, NameAttrValued = 2 };

  QAXCatalogServices() = delete;

  // Cuts a trailing run of "." groups of digits (Bolt.1.2 -> Bolt); names of 2 characters or
  // fewer, and names whose run is preceded by nothing or by a dot, stay as they are.
  static void CutSpecObjNameNb(QAXUnicodeString& ioName);
  // Whether iName, cut so, is iCut; nothing is copied.
  static bool CutNameIs(const QAXUnicodeString& iName, const QAXUnicodeString& iCut);
  static bool CutNameIs(const std::u16string& iName, const QAXUnicodeString& iCut);
  // The same for units of one byte each (QAXSpecFeatureReader::GetNarrowName).
  static bool CutNameIs(std::basic_string_view<unsigned char> iName,
                        std::basic_string_view<unsigned char> iCut);

  // The attribute access of iObject into oAccess and the key of iAttrName into oKey. E_FAIL with
  // both untouched when iObject has no attribute access; E_FAIL with the access handed out when
  // the key is missing or a null object.
  static HRESULT GetAttrAccessAndKey(QAXBaseUnknown& iObject, const QAXUnicodeString& iAttrName,
                                     QAXISpecAttrAccess*& oAccess, QAXISpecAttrKey*& oKey);

  // The "Name" attribute: state 0 when absent, 1 when not valued or not a string, 2 with its
  // value. Always S_OK.
  static HRESULT GetNameAttrVal(QAXISpecAttrAccess& iAccess, NameAttrStatusEnum& oState,
                                QAXUnicodeString& oName);
  // The same read from a feature itself.
  static void NameAttrValOf(const QAXSpecFeatureReader& iFeature, NameAttrStatusEnum& oState,
                            QAXUnicodeString& oName);

  // The value of the description's "Name" keyword: state 1 (S_OK) when the chapter declares no
  // such keyword, 2 with the value when it is set, 0 when it is not. E_FAIL when the value
  // feature has no usable "ValueString"; a failing lookup gives its failure.
  static HRESULT GetDescNameKeywordVal(QAXICatalogDescription& iDescription,
                                       NameAttrStatusEnum& oState, QAXUnicodeString& oName);
  // Writes the "Name" keyword's value; S_OK and nothing written without such a keyword.
  static HRESULT SetDescNameKeywordVal(QAXICatalogDescription& iDescription,
                                       QAXUnicodeString iName);

  // The text a chapter, description or persistent query is shown and compared under: its "Name",
  // else a description's "Name" keyword, else (oFromFeatureName 1) the feature name after its
  // first "QAXSU_". E_FAIL without attribute access.
  static HRESULT GetChapterAndDescAlias(QAXBaseUnknown& iObject, QAXUnicodeString& oAlias,
                                        unsigned char& oFromFeatureName);
  // The same alias of the feature iFeature reads, appended to ioText in UTF-8 up to a first NUL,
  // when it is its "Name" read as stored and that is plain ASCII (ioRoom: room for the read):
  // true. False, ioText unchanged, when the caller must ask GetChapterAndDescAlias.
  static bool AppendStoredAliasText(const QAXSpecFeatureReader& iFeature, std::string& ioText,
                                    std::string& ioRoom);

  // The description's first keyword value whose cut feature name is iKeywordName. S_FALSE with a
  // null output when there is none (or a catalog below version 7 keeps no keyword values).
  static HRESULT GetDescKVFromKwdSOName(QAXICatalogDescription& iDescription,
                                        const QAXUnicodeString& iKeywordName,
                                        QAXISpecObject*& oKeywordValue);
  // The chapter's keyword that the keyword value holds the value of, found by the cut feature
  // name. S_FALSE with a null output when the chapter has none of exactly that name.
  static HRESULT GetChapKwdFromKVSOName(QAXICatalogChapter& iChapter, QAXISpecObject& iKeywordValue,
                                        QAXICatalogKeyword*& oKeyword);

  // The name a new description takes from a document: its short name without extension.
  static HRESULT GetDescNameFromDoc(QAXIDocId& iDocId, QAXUnicodeString& oName);

  // Objects (QAXBaseUnknown* given as void*) compared by implementation, null as 0: -1, 0, 1.
  static int CompareOnImpl(void* iObj1, void* iObj2);
  // 1 for the same implementation, else 0; and the hash that goes with it.
  static int SimpleCompareOnImpl(void* iObj1, void* iObj2);
  static unsigned int SimpleHashOnImpl(void* iObj);
  // 1 when both texts are equal, a text being the name probe's when the argument is the probe's
  // address, else the object's alias; and the hash that goes with it.
  static int SimpleCompareDescOrChapByName(void* iObj1, void* iObj2);
  static unsigned int SimpleHashDescOrChapByName(void* iObj);

  // Ascending sort of iCount pointers; equal elements in no particular order.
  static void Sort(void**& ioArray, int iCount, int (*iCompare)(void*, void*));
  // The position from 1 of an element equal to iKey in the sorted array, else 0.
  static int LookupOne(void**& iArray, int iCount, int (*iCompare)(void*, void*), void* iKey);
  // The lowest and the highest position equal to iKey (0 and 0 when absent); either output may
  // be null, not both.
  static void LookupAll(void**& iArray, int iCount, int (*iCompare)(void*, void*), void* iKey,
                        int* oFirstPos, int* oLastPos);

  static const QAXUnicodeString* GetNameCriteriaAddr();
  static void SetNameCriteriaAddr(const QAXUnicodeString* iName);
  static QAXISpecObject** GetSpecObjPtrCriteria();
  static void SetSpecObjPtrCriteria(QAXISpecObject** iFeature);
};

// The chapter holding the description that leads to iChapter, with one reference. E_FAIL when
// no description points to it or no chapter holds that description.
ExportedByQAXKelvory HRESULT FindFatherChapter(QAXICatalogChapter* iChapter,
                                               QAXICatalogChapter*& oFather);

// The name of a document for the user: the printable path of a file, else its environment's
// display name. E_FAIL for a null identifier or one without environment.
ExportedByQAXKelvory HRESULT GetDocDisplayName(QAXIDocId* iDocId, QAXUnicodeString& oName);
// The same from the environment name, storage name and identifier text.
ExportedByQAXKelvory HRESULT GetDocDisplayName(QAXUnicodeString& iEnvironment,
                                               QAXUnicodeString& iStorage,
                                               QAXUnicodeString& iIdentifier,
                                               QAXUnicodeString& oName);

// The keywords usable by a query over iChapter and every end chapter below it, with the name of
// the chapter each comes from appended to *ioFamilyNames (a null pointer gets a new list). Keywords
// of equal display name are taken once, the first wins, unless MULTILEVEL_ATTRIBUTES is set; bit
// 0 of iMode leaves hidden keywords out. A new list that the caller deletes, or null for a null
// chapter or a failed walk.
ExportedByQAXKelvory QAXListValQAXICatalogKeyword_var*
ListKeywordsOfSubChapters(const QAXICatalogChapter* iChapter,
                          QAXListValQAXUnicodeString*& ioFamilyNames, unsigned long iMode);
