// Private side of a chapter: part families built from design tables, the intermediate flag, a
// supporting document and preview, sub-chapter search, and the re-synchronisation of families.
// Every operation answers an HRESULT except AddFamilyDescription.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXICatalogFamily;
class QAXIDesignTable;
class QAXIDocId;
class QAXListValQAXBaseUnknown_var;
class QAXListValQAXICatalogDescription_var;
class QAXPixelImage;

ExportedByQAXKelvory extern const IID IID_QAXICatalogChapterPrivate;

class ExportedByQAXKelvory QAXICatalogChapterPrivate : public QAXBaseUnknown {
  QAXDeclareInterface public :
      // A family and its members from the design table; the message receives what went wrong.
      // ioCreated, when given, receives the descriptions made.
      virtual HRESULT
      CreateFamilyFromDesignTable(QAXIDesignTable* iDesignTable, QAXUnicodeString& oMessage,
                                  QAXListValQAXICatalogDescription_var* ioCreated,
                                  QAXCatalogResolutionMode iMode,
                                  unsigned char iSyncResolvedOnlyOnDT) = 0;
  // One keyword per column of the table.
  virtual HRESULT CreateKeywordsFromDesignTable(QAXIDesignTable* iDesignTable,
                                                QAXUnicodeString& oMessage) = 0;
  // A new member of the family named by the part number; null on failure.
  virtual QAXICatalogDescription* AddFamilyDescription(QAXICatalogDescription* iFamily,
                                                       const QAXUnicodeString& iPartNumber) = 0;
  // "kindIsEndChapter" := 2: S_OK; S_FALSE when it is no integer; E_FAIL when missing.
  virtual HRESULT SetIntermediateChapter() = 0;
  // S_OK when "kindIsEndChapter" holds 2; S_FALSE when it is no integer; E_FAIL otherwise.
  virtual HRESULT IsIntermediateChapter() = 0;
  // A null identifier unsets the supporting document (and answers E_FAIL).
  virtual HRESULT SetSupportDocument(QAXIDocId*& iDocId) = 0;
  // The identifier of the supporting document, one reference for the caller.
  virtual HRESULT GetSupportDocument(QAXIDocId*& oDocId) = 0;
  // The chapter's preview from an image file; a null identifier unsets it (and answers E_FAIL).
  virtual HRESULT SetPreview(QAXIDocId*& iDocId) = 0;
  // A new image (one reference for the caller); E_INVALIDARG for a null address.
  virtual HRESULT GetPreview(QAXPixelImage** oImage) = 0;
  // Depth-first search by name ("NONE": the first sub-chapter); ioChapter holds one reference.
  virtual HRESULT FindSubChapter(QAXICatalogChapter*& ioChapter, QAXUnicodeString iName) = 0;
  // A new list, owned by the caller, of the chapter's families; a given list is emptied first.
  virtual HRESULT ListFamilies(QAXListValQAXBaseUnknown_var*& ioFamilies) = 0;
  virtual HRESULT CreateFamily(QAXIDesignTable* iDesignTable, QAXICatalogFamily*& oFamily,
                               QAXUnicodeString& oMessage) = 0;
  virtual HRESULT CreateFamilyWithDescriptions(QAXIDesignTable* iDesignTable,
                                               QAXICatalogFamily*& oFamily) = 0;
  // Resolves every member of every family into part documents.
  virtual HRESULT ResolveFamilies() = 0;
  // Updates the members of the given families (null: every family of the chapter) from their rows.
  virtual HRESULT UpdateFamilies(QAXListValQAXBaseUnknown_var* iFamilies) = 0;

protected:
  ~QAXICatalogChapterPrivate() override = default;
};

typedef QAX_var<QAXICatalogChapterPrivate> QAXICatalogChapterPrivate_var;
