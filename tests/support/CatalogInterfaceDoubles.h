// Stand-ins for catalog objects in tests of the classes that only hold or hand them on: every
// operation answers E_NOTIMPL (null, 0 or an empty text where no result code is returned), except
// the name, which tells the stand-ins apart; a private side of a description to derive from, an
// application dictionary and a document identifier of a given type. Made with one reference, like
// every component.
#pragma once

#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXIDocId.h"
#include "QAXILoxApplicationDictionary.h"
#include "QAXListValQAXICatalogDescription_var.h"

namespace kelvory::test {

// The dictionary of the application "Piping": its display name and icon.
class PipingDictionary : public QAXILoxApplicationDictionary {
public:
  HRESULT GetDisplayName(QAXUnicodeString& oDisplayName) override {
    oDisplayName = "Piping";
    return S_OK;
  }
  HRESULT GetIconName(QAXUnicodeString& oIconName) override {
    oIconName = "I_Piping";
    return S_OK;
  }
};

// A document identifier of a given type.
class DocIdDouble : public QAXIDocId {
public:
  // The type is set once here. It is the one answer that can differ between two of these
  // identifiers, as the identifier text is "id" for both.
  explicit DocIdDouble(const char* iType) : _type(iType) {}
  // Environment and storage are null, so code handed this identifier has to test for null before
  // it goes further.
  QAXIDocEnvironment* GetDocEnvironment() override { return nullptr; }
  QAXUnicodeString GetIdentifier() override { return QAXUnicodeString("id"); }
  QAXString GetType() override { return _type; }
  QAXBaseUnknown* GetStorage() override { return nullptr; }
  QAXUnicodeString GetStorageName() override { return QAXUnicodeString(); }
  QAXUnicodeString GetPath() override { return QAXUnicodeString(); }

protected:
  // Protected here and in the classes below, so these objects are made with new and end through
  // Release; a local variable of the type does not compile.
  ~DocIdDouble() override = default;

private:
  QAXString _type;
};

// A private side answering E_NOTIMPL (an empty text for the type) to all: the stand-ins derive
// from it and answer what their tests ask.
class DescriptionPrivateDouble : public QAXICatalogDescriptionPrivate {
public:
  // E_NOTIMPL leaves the out parameter as it was, here and in the operations below. A caller that
  // did not set its pointer to null first would hold a stray value, so it has to go by the result
  // code.
  HRESULT GetPointedObject(QAXBaseUnknown*&) override { return E_NOTIMPL; }
  HRESULT GetPointedObjectLinkName(_SEQUENCE_octet&) override { return E_NOTIMPL; }
  // The answer is the result code itself. E_NOTIMPL is a failure code, so a caller testing
  // SUCCEEDED takes the failure branch, while one comparing with S_FALSE alone does not.
  HRESULT IsPointedObjectReachable(int) override { return E_NOTIMPL; }
  QAXUnicodeString GetTypeText() override { return QAXUnicodeString(); }
  HRESULT GetFamilyType(int&) override { return E_NOTIMPL; }
  HRESULT GetPartNumber(QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT IsResolvedObjectComputed(int&) override { return E_NOTIMPL; }
  HRESULT ResolvedDocumentFromDesignTable(int) override { return E_NOTIMPL; }
  HRESULT UpdatePreviewFromPointedDocument() override { return E_NOTIMPL; }
  // None of the four outputs is written: neither the document, the flag nor the two texts.
  HRESULT PrepareDocument(int, QAXDocument*&, unsigned char&, QAXUnicodeString&,
                          QAXUnicodeString&) override {
    return E_NOTIMPL;
  }
  HRESULT PrepareDocumentForLoad(int, int, QAXDocument*&, unsigned char&, QAXUnicodeString&,
                                 QAXUnicodeString&) override {
    return E_NOTIMPL;
  }
  HRESULT SetResolutionMode(QAXCatalogResolutionMode) override { return E_NOTIMPL; }
  HRESULT GetResolutionMode(QAXCatalogResolutionMode&) override { return E_NOTIMPL; }
  HRESULT SetSyncResolvedOnlyOnDT(unsigned char) override { return E_NOTIMPL; }
  HRESULT GetSyncResolvedOnlyOnDT(unsigned char&) override { return E_NOTIMPL; }
  HRESULT ResolveDescription(int) override { return E_NOTIMPL; }
  HRESULT UpdateFromDesignTable() override { return E_NOTIMPL; }
  HRESULT ResolveFromDesignTable(QAXICatalogFamily*&) override { return E_NOTIMPL; }

protected:
  ~DescriptionPrivateDouble() override = default;
};

// A description with a name and nothing else. The name comes from the constructor and cannot
// change afterwards, since SetName fails, so a test can rely on it to recognise the object.
class DescriptionDouble : public QAXICatalogDescription {
public:
  explicit DescriptionDouble(const char* iName) : _name(iName) {}

  // The operation has two forms: this one reports the missing chapter by null, the next by
  // E_NOTIMPL with the pointer untouched. Neither gives a reference to release.
  QAXICatalogChapter* GetChapter() override { return nullptr; }
  HRESULT GetChapter(QAXICatalogChapter*&) override { return E_NOTIMPL; }
  QAXICatalogChapter* GetSubChapter() override { return nullptr; }
  HRESULT GetSubChapter(QAXICatalogChapter*&) override { return E_NOTIMPL; }
  HRESULT GetName(QAXUnicodeString& oName) override {
    oName = _name;
    return S_OK;
  }
  HRESULT SetName(const QAXUnicodeString&) override { return E_NOTIMPL; }
  unsigned char IsObjectASubchapter() override { return 0; }
  HRESULT GetDescriptionType(QAXCatalogDescriptionType&) override { return E_NOTIMPL; }
  HRESULT SetDocumentName(const QAXUnicodeString&) override { return E_NOTIMPL; }
  // The object is ignored and no reference to it is taken, so the caller's count does not change.
  // The same goes for the other setters that are given an object.
  HRESULT SetObject(QAXILinkableObject*) override { return E_NOTIMPL; }
  HRESULT GetObject(QAXBaseUnknown*&) override { return E_NOTIMPL; }
  // The two forms differ just by pointer type, so a plain nullptr is ambiguous and must be cast to
  // one of them.
  HRESULT SetPreview(QAXILinkableObject*) override { return E_NOTIMPL; }
  HRESULT SetPreview(QAXPixelImage*) override { return E_NOTIMPL; }
  HRESULT GetPreview(QAXILinkableObject*&) override { return E_NOTIMPL; }
  HRESULT GetPreview(QAXPixelImage**) override { return E_NOTIMPL; }
  HRESULT SetPreviewName(const QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetPreviewName(QAXUnicodeString&) override { return E_NOTIMPL; }
  // Keyword values are not stored: SetDouble("L", 2.5) fails, and GetDouble("L", d) after it fails
  // too and leaves d as it was.
  HRESULT SetValue(const QAXUnicodeString&, const QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT SetDouble(const QAXUnicodeString&, double) override { return E_NOTIMPL; }
  HRESULT SetInteger(const QAXUnicodeString&, int) override { return E_NOTIMPL; }
  HRESULT SetBoolean(const QAXUnicodeString&, unsigned char) override { return E_NOTIMPL; }
  HRESULT SetString(const QAXUnicodeString&, const QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT UnsetKeyword(const QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetValue(const QAXUnicodeString&, QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetDouble(const QAXUnicodeString&, double&) override { return E_NOTIMPL; }
  HRESULT GetInteger(const QAXUnicodeString&, int&) override { return E_NOTIMPL; }
  HRESULT GetBoolean(const QAXUnicodeString&, unsigned char&) override { return E_NOTIMPL; }
  HRESULT GetString(const QAXUnicodeString&, QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT ResolvedDocumentFromDesignTable() override { return E_NOTIMPL; }
  HRESULT IsResolvedObjectComputed(int&) override { return E_NOTIMPL; }
  HRESULT RunInstantiationCmd(const QAXICatalogBrowser*, int, int) override { return E_NOTIMPL; }
  HRESULT GetObjectDisplayName(QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT SetObjectDocId(QAXIDocId*) override { return E_NOTIMPL; }
  HRESULT GetObjectDocId(QAXIDocId*&) override { return E_NOTIMPL; }
  HRESULT SetObjectName(const QAXUnicodeString&, int) override { return E_NOTIMPL; }
  HRESULT GetObjectName(QAXUnicodeString&) override { return E_NOTIMPL; }
  unsigned char IsAComputedValue(const QAXUnicodeString&) override { return 0; }
  HRESULT SetObjectFilter(const QAXUnicodeString&) override { return E_NOTIMPL; }
  QAXUnicodeString GetObjectFilter() override { return QAXUnicodeString(); }
  HRESULT KindOf(COMPONENT_KINDOF&) override { return E_NOTIMPL; }
  HRESULT IsPointedDocumentAvailable() override { return E_NOTIMPL; }
  HRESULT ResetLinkToPointedDocument() override { return E_NOTIMPL; }

protected:
  ~DescriptionDouble() override = default;

private:
  QAXUnicodeString _name;
};

// The chapter counterpart of the description above: a fixed name and no content. GetName returns
// the text itself, so there is no result code to test.
class ChapterDouble : public QAXICatalogChapter {
public:
  explicit ChapterDouble(const char* iName) : _name(iName) {}

  QAXUnicodeString GetName() override { return _name; }
  // Not an end chapter, yet the lists returned below are null, not empty. Code that walks down
  // from here must test the pointer before it asks for a size.
  unsigned char IsEndChapter() override { return 0; }
  QAXListValQAXICatalogKeyword_var* ListKeywords() override { return nullptr; }
  HRESULT ListKeywords(QAXListValQAXICatalogKeyword_var*&) override { return E_NOTIMPL; }
  QAXICatalogKeyword* FindKeyword(const QAXUnicodeString&) override { return nullptr; }
  HRESULT FindKeyword(const QAXUnicodeString&, QAXICatalogKeyword*&) override { return E_NOTIMPL; }
  HRESULT AddKeyword(const QAXUnicodeString&, const QAXUnicodeString&,
                     QAXICatalogKeyword*&) override {
    return E_NOTIMPL;
  }
  HRESULT AddKeyword(const QAXUnicodeString&, QAXIFepType*, QAXICatalogKeyword*&) override {
    return E_NOTIMPL;
  }
  HRESULT RemoveKeyword(QAXICatalogKeyword*) override { return E_NOTIMPL; }
  HRESULT SetDefaultValue(const QAXUnicodeString&, const QAXUnicodeString&) override {
    return E_NOTIMPL;
  }
  // The C++ type of the value picks the form: 2.5 takes double, 1 takes int, and true takes int as
  // well, by promotion. The unsigned char form needs an argument of that very type.
  HRESULT SetDefaultValue(const QAXUnicodeString&, unsigned char) override { return E_NOTIMPL; }
  HRESULT SetDefaultValue(const QAXUnicodeString&, double) override { return E_NOTIMPL; }
  HRESULT SetDefaultValue(const QAXUnicodeString&, int) override { return E_NOTIMPL; }
  HRESULT UnsetDefaultValue(const QAXUnicodeString&) override { return E_NOTIMPL; }
  // This 0 is a flag, not a result code. S_OK is 0 too, so testing it as an HRESULT would read the
  // missing value as a success.
  unsigned char GetDefaultValue(const QAXUnicodeString&, QAXUnicodeString&) override { return 0; }
  unsigned char GetDefaultValue(const QAXUnicodeString&, unsigned char&) override { return 0; }
  unsigned char GetDefaultValue(const QAXUnicodeString&, double&) override { return 0; }
  unsigned char GetDefaultValue(const QAXUnicodeString&, int&) override { return 0; }
  HRESULT GetNumberOfDescriptions(int&) override { return E_NOTIMPL; }
  QAXListValQAXICatalogDescription_var* ListDescriptions() override { return nullptr; }
  HRESULT ListDescriptions(QAXListValQAXICatalogDescription_var*&) override { return E_NOTIMPL; }
  QAXICatalogDescription* AddDescription(QAXILinkableObject*) override { return nullptr; }
  HRESULT AddDescription(QAXICatalogDescription*&, QAXILinkableObject*) override {
    return E_NOTIMPL;
  }
  HRESULT RemoveDescription(QAXICatalogDescription*) override { return E_NOTIMPL; }
  HRESULT CreateFamilyFromDesignTable(QAXIDesignTable*) override { return E_NOTIMPL; }
  HRESULT AddPersistentQuery(const QAXUnicodeString&, QAXICatalogPersistentQuery*&) override {
    return E_NOTIMPL;
  }
  HRESULT RemovePersistentQuery(QAXICatalogPersistentQuery*, int) override { return E_NOTIMPL; }
  HRESULT ListPersistentQueries(QAXListValQAXICatalogPersistentQuery_var*&) override {
    return E_NOTIMPL;
  }
  QAXICatalogDescription* GetDefaultValues() override { return nullptr; }
  // Not stored, so GetIconName fails after it as before.
  HRESULT SetIconName(const QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetIconName(QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT SetDictionaryType(const QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetDictionaryType(QAXUnicodeString&) override { return E_NOTIMPL; }
  // Neither the other chapter nor the list is read, so an empty handle or a null list changes
  // nothing.
  HRESULT ImportKeywords(const QAXICatalogChapter_var&,
                         const QAXListValQAXICatalogKeyword_var*) override {
    return E_NOTIMPL;
  }
  HRESULT RenameKeyword(QAXICatalogKeyword*, const QAXUnicodeString&) override { return E_NOTIMPL; }

protected:
  ~ChapterDouble() override = default;

private:
  QAXUnicodeString _name;
};

// A stand-in held by a handle only: the maker's reference is handed to the handle.
template <class Handle, class Double> Handle MakeDouble(const char* iName) {
  // The reference count is 1 after new, 2 once the handle has taken its own and 1 after Release,
  // so the object ends with the last handle. Releasing before the handle is made would bring the
  // count to 0 and leave the handle on a freed object.
  Double* made = new Double(iName);
  Handle handle(made);
  made->Release();
  return handle;
}

} // namespace kelvory::test
