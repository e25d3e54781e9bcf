// The private side of a chapter feature (late type "QAXCatalogChapter"): a BOA extension without
// data (contract in QAXICatalogChapterPrivate.h). Every operation reads and writes the chapter's
// feature.
//
// A part family is a description instantiated from the chapter's default values, kept in
// "ListDefaultValues" and linked to its design table through "linkWithDT"; its members are its
// instances in "Descriptions", one per table row, keyed by the row's part number.
//
// One behaviour differs from the first design: a row whose part number names an existing
// description replaces it only once the new member's feature exists, so a member that cannot be
// made leaves the old description in place. Walks over sub-chapters keep a visited set, so a
// cycle of chapters ends.
//
// Sources: building families in QAXCatalogChapterPrivateExtFamily.cpp; the flag, supporting
// document, preview and sub-chapter search here; listing, resolving and updating families in
// QAXCatalogChapterPrivateExtFamilies.cpp.
#pragma once

#include <unordered_set>

#include "QAXICatalogChapterPrivate.h"
#include "QAXISpecObject.h"

class ExportedByQAXKelvory QAXCatalogChapterPrivateExt : public QAXICatalogChapterPrivate {
  QAXDeclareClass;

public:
  QAXCatalogChapterPrivateExt();

  HRESULT CreateFamilyFromDesignTable(QAXIDesignTable* iDesignTable, QAXUnicodeString& oMessage,
                                      QAXListValQAXICatalogDescription_var* ioCreated,
                                      QAXCatalogResolutionMode iMode,
                                      unsigned char iSyncResolvedOnlyOnDT) override;
  HRESULT CreateKeywordsFromDesignTable(QAXIDesignTable* iDesignTable,
                                        QAXUnicodeString& oMessage) override;
  QAXICatalogDescription* AddFamilyDescription(QAXICatalogDescription* iFamily,
                                               const QAXUnicodeString& iPartNumber) override;
  HRESULT SetIntermediateChapter() override;
  HRESULT IsIntermediateChapter() override;
  HRESULT SetSupportDocument(QAXIDocId*& iDocId) override;
  HRESULT GetSupportDocument(QAXIDocId*& oDocId) override;
  HRESULT SetPreview(QAXIDocId*& iDocId) override;
  HRESULT GetPreview(QAXPixelImage** oImage) override;
  HRESULT FindSubChapter(QAXICatalogChapter*& ioChapter, QAXUnicodeString iName) override;
  HRESULT ListFamilies(QAXListValQAXBaseUnknown_var*& ioFamilies) override;
  HRESULT CreateFamily(QAXIDesignTable* iDesignTable, QAXICatalogFamily*& oFamily,
                       QAXUnicodeString& oMessage) override;
  HRESULT CreateFamilyWithDescriptions(QAXIDesignTable* iDesignTable,
                                       QAXICatalogFamily*& oFamily) override;
  HRESULT ResolveFamilies() override;
  HRESULT UpdateFamilies(QAXListValQAXBaseUnknown_var* iFamilies) override;

protected:
  ~QAXCatalogChapterPrivateExt() override;

private:
  // Steps shared by CreateFamilyFromDesignTable and CreateFamily: the checks, the keywords and
  // the linked family. oFamily (one reference) is set once the family exists; S_FALSE when it
  // could not be linked. oNoDocument tells that the table's document was not found.
  HRESULT BuildFamily(QAXIDesignTable* iDesignTable, QAXUnicodeString& oMessage,
                      QAXISpecObject*& oFamily, bool iForFamilyOnly, bool& oNoDocument);
  // A new instance of the family feature, not yet in the chapter; null when it cannot be made.
  QAXISpecObject* NewMemberFeature(QAXISpecObject& iFamily);
  // Appends the member to "Descriptions", names it and gives it its part number; the member as
  // a description with one reference, or null (the feature is then removed).
  QAXICatalogDescription* AttachMember(QAXISpecObject& iMember,
                                       const QAXUnicodeString& iPartNumber);
  HRESULT FindSubChapterIn(QAXICatalogChapter*& ioChapter, const QAXUnicodeString& iName,
                           std::unordered_set<QAXBaseUnknown*>& ioVisited);
};
