// A query result as a chapter: reads go to the result's chapter, changes are refused.
#include "QAXCatalogQueryResultExt.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"

QAXUnicodeString QAXCatalogQueryResultExt::GetName() {
  // The chapter is looked up anew on each call and nothing is cached; the local handle keeps it
  // alive until the forwarded call returns. The other reads follow the same pattern.
  QAXICatalogChapter_var chapter = Chapter();
  return chapter ? chapter->GetName() : QAXUnicodeString();
}

HRESULT QAXCatalogQueryResultExt::ListKeywords(QAXListValQAXICatalogKeyword_var*& ioKeywords) {
  QAXICatalogChapter_var chapter = Chapter();
  // Without a chapter ioKeywords is left as given, neither emptied nor made.
  return chapter ? chapter->ListKeywords(ioKeywords) : E_FAIL;
}

QAXListValQAXICatalogKeyword_var* QAXCatalogQueryResultExt::ListKeywords() {
  // Starts null so that a result without chapter answers null, as the HRESULT is dropped here.
  QAXListValQAXICatalogKeyword_var* keywords = nullptr;
  ListKeywords(keywords);
  return keywords;
}

HRESULT QAXCatalogQueryResultExt::FindKeyword(const QAXUnicodeString& iName,
                                              QAXICatalogKeyword*& oKeyword) {
  QAXICatalogChapter_var chapter = Chapter();
  return chapter ? chapter->FindKeyword(iName, oKeyword) : E_FAIL;
}

QAXICatalogKeyword* QAXCatalogQueryResultExt::FindKeyword(const QAXUnicodeString& iName) {
  QAXICatalogKeyword* keyword = nullptr;
  // A failed search may still have set the pointer. Its reference is released here because the
  // caller sees only null and could not release it.
  if (FAILED(FindKeyword(iName, keyword)) && keyword) {
    keyword->Release();
    keyword = nullptr;
  }
  return keyword;
}

// The refusals in this class do not write their output arguments, so a caller must test the
// HRESULT before using oKeyword.
HRESULT QAXCatalogQueryResultExt::AddKeyword(const QAXUnicodeString&, const QAXUnicodeString&,
                                             QAXICatalogKeyword*&) {
  return E_FAIL;
}

HRESULT QAXCatalogQueryResultExt::AddKeyword(const QAXUnicodeString&, QAXIFepType*,
                                             QAXICatalogKeyword*&) {
  return E_FAIL;
}

HRESULT QAXCatalogQueryResultExt::RemoveKeyword(QAXICatalogKeyword*) {
  return E_FAIL;
}

QAXICatalogDescription* QAXCatalogQueryResultExt::GetDefaultValues() {
  QAXICatalogChapter_var chapter = Chapter();
  // The pointer is passed on exactly as the chapter gives it, with no reference added or released
  // here.
  return chapter ? chapter->GetDefaultValues() : nullptr;
}

// All the setters refuse before any chapter lookup, so a result answers the same with or without a
// chapter.
HRESULT QAXCatalogQueryResultExt::SetDefaultValue(const QAXUnicodeString&, unsigned char) {
  return E_FAIL;
}
HRESULT QAXCatalogQueryResultExt::SetDefaultValue(const QAXUnicodeString&,
                                                  const QAXUnicodeString&) {
  return E_FAIL;
}
HRESULT QAXCatalogQueryResultExt::SetDefaultValue(const QAXUnicodeString&, double) {
  return E_FAIL;
}
HRESULT QAXCatalogQueryResultExt::SetDefaultValue(const QAXUnicodeString&, int) {
  return E_FAIL;
}
HRESULT QAXCatalogQueryResultExt::UnsetDefaultValue(const QAXUnicodeString&) {
  return E_FAIL;
}

// The type of oValue picks the chapter's overload, so the four forms must stay in step with the
// four of the interface. Without a chapter the answer is 0 and oValue keeps what the caller put
// there.
unsigned char QAXCatalogQueryResultExt::GetDefaultValue(const QAXUnicodeString& iKeyword,
                                                        unsigned char& oValue) {
  QAXICatalogChapter_var chapter = Chapter();
  return chapter ? chapter->GetDefaultValue(iKeyword, oValue) : 0;
}
unsigned char QAXCatalogQueryResultExt::GetDefaultValue(const QAXUnicodeString& iKeyword,
                                                        QAXUnicodeString& oValue) {
  QAXICatalogChapter_var chapter = Chapter();
  return chapter ? chapter->GetDefaultValue(iKeyword, oValue) : 0;
}
unsigned char QAXCatalogQueryResultExt::GetDefaultValue(const QAXUnicodeString& iKeyword,
                                                        double& oValue) {
  QAXICatalogChapter_var chapter = Chapter();
  return chapter ? chapter->GetDefaultValue(iKeyword, oValue) : 0;
}
unsigned char QAXCatalogQueryResultExt::GetDefaultValue(const QAXUnicodeString& iKeyword,
                                                        int& oValue) {
  QAXICatalogChapter_var chapter = Chapter();
  return chapter ? chapter->GetDefaultValue(iKeyword, oValue) : 0;
}

HRESULT
QAXCatalogQueryResultExt::ListDescriptions(QAXListValQAXICatalogDescription_var*& ioDescriptions) {
  // Emptied before the chapter is looked up, so that a failure for want of a chapter leaves no old
  // entries in the caller's list.
  if (ioDescriptions)
    ioDescriptions->RemoveAll();
  QAXICatalogChapter_var chapter = Chapter();
  return chapter ? chapter->ListDescriptions(ioDescriptions) : E_FAIL;
}

QAXListValQAXICatalogDescription_var* QAXCatalogQueryResultExt::ListDescriptions() {
  // Null here means there is nothing to empty in the form called below; whatever list the chapter
  // makes is passed on to the caller.
  QAXListValQAXICatalogDescription_var* descriptions = nullptr;
  ListDescriptions(descriptions);
  return descriptions;
}

HRESULT QAXCatalogQueryResultExt::AddDescription(QAXICatalogDescription*&, QAXILinkableObject*) {
  return E_FAIL;
}

// This form has no HRESULT, so null is the only sign of the refusal.
QAXICatalogDescription* QAXCatalogQueryResultExt::AddDescription(QAXILinkableObject*) {
  return nullptr;
}

HRESULT QAXCatalogQueryResultExt::RemoveDescription(QAXICatalogDescription*) {
  return E_FAIL;
}

unsigned char QAXCatalogQueryResultExt::IsEndChapter() {
  QAXICatalogChapter_var chapter = Chapter();
  // 0 is also the answer without a chapter, so it does not prove that the chapter has others below
  // it.
  return chapter ? chapter->IsEndChapter() : 0;
}

// For a result that selected 3 of a chapter's 50 descriptions this gives 50; the 3 comes from Size
// of QAXICatalogQueryResult. Without a chapter oCount is not written.
HRESULT QAXCatalogQueryResultExt::GetNumberOfDescriptions(int& oCount) {
  QAXICatalogChapter_var chapter = Chapter();
  return chapter ? chapter->GetNumberOfDescriptions(oCount) : E_FAIL;
}

HRESULT QAXCatalogQueryResultExt::SetIconName(const QAXUnicodeString&) {
  return E_FAIL;
}

HRESULT QAXCatalogQueryResultExt::GetIconName(QAXUnicodeString& oName) {
  QAXICatalogChapter_var chapter = Chapter();
  // Without a chapter oName keeps its former text, so an old name can remain in it beside E_FAIL.
  return chapter ? chapter->GetIconName(oName) : E_FAIL;
}

HRESULT QAXCatalogQueryResultExt::SetDictionaryType(const QAXUnicodeString&) {
  return E_FAIL;
}

HRESULT QAXCatalogQueryResultExt::GetDictionaryType(QAXUnicodeString& oType) {
  QAXICatalogChapter_var chapter = Chapter();
  // As with the icon name, oType is written only through the chapter.
  return chapter ? chapter->GetDictionaryType(oType) : E_FAIL;
}

HRESULT QAXCatalogQueryResultExt::AddPersistentQuery(const QAXUnicodeString& iName,
                                                     QAXICatalogPersistentQuery*&) {
  // S_OK says only that the name is not empty. A caller should start its query pointer at null and
  // test the pointer, not just the HRESULT.
  return iName.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QAXCatalogQueryResultExt::RemovePersistentQuery(QAXICatalogPersistentQuery* iQuery, int) {
  return iQuery ? S_OK : E_FAIL;
}

HRESULT QAXCatalogQueryResultExt::ListPersistentQueries(
    QAXListValQAXICatalogPersistentQuery_var*& ioQueries) {
  // The caller's list stays the caller's: dropping the pointer would lose it.
  if (ioQueries)
    ioQueries->RemoveAll();
  // No list is made for a null pointer, so S_OK can come with ioQueries still null; callers test
  // it before reading.
  return S_OK;
}

HRESULT QAXCatalogQueryResultExt::ImportKeywords(const QAXICatalogChapter_var&,
                                                 const QAXListValQAXICatalogKeyword_var*) {
  return E_FAIL;
}

HRESULT QAXCatalogQueryResultExt::RenameKeyword(QAXICatalogKeyword* iKeyword,
                                                const QAXUnicodeString& iNewName) {
  QAXICatalogChapter_var chapter = Chapter();
  // The change reaches the chapter itself and so everyone who uses it. The query text held by the
  // result is not rewritten: if it mentions the old name, Refined goes on joining that old text
  // into later queries.
  return chapter ? chapter->RenameKeyword(iKeyword, iNewName) : E_FAIL;
}

HRESULT QAXCatalogQueryResultExt::CreateFamilyFromDesignTable(QAXIDesignTable*) {
  return E_FAIL;
}
