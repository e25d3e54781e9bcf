// The CSV export of a catalog: a data extension of the late type "catalog_csv" answering
// QAXIExportTypeManager through a TIE adapter. One export writes the whole catalog as one table
// (QAXCatalogExportToCsvTable): a row per chapter walked from the root chapter, per part family
// and member, per description and per chapter of another document, with one column per distinct
// (keyword, magnitude) pair. The catalog is only read.
//
// Results: E_FAIL for a null document, and for an output path that is the document's own file
// (nothing is written); the failure of opening the input document or the output
// file, unchanged; else the result of the single write (and, from a file, of removing the input
// document when this export loaded it). What cannot be read of the model makes fewer rows or
// empty cells, never a failure.
//
// Each export starts from an empty table, so two exports of one catalog write the same file. A
// sub-chapter already on the walk's current path is not walked again (a cycle ends); a chapter
// reached through two descriptions is still written twice. A chapter's keywords are read once
// per walk of the chapter, for its row and the rows of all its descriptions.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "QAXCatalogKeywordForm.h"
#include "QAXCatalogValueSlots.h"
#include "QAXSpecFeatureReader.h"
#include "QAXIFepUnit.h"
#include "QAXBaseUnknown.h"
#include "QAXCatalogExportToCsvTable.h"
#include "QAXClassMacros.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXUnicodeString.h"

class QAXIDocId;
class QAXISpecAttrAccess;

class QAXDocument;

class QAXCatalogExportToCsv : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXCatalogExportToCsv() = default;

  // Opens the catalog file, locks it while it is exported, and removes it from the session after
  // a successful export only when this call loaded it. After a failed export it stays loaded.
  HRESULT ExportFromFile(QAXUnicodeString iInputPath, QAXUnicodeString iOutputPath);
  // Exports an open catalog document; the document is left as it was.
  HRESULT ExportFromDocument(QAXDocument* iDocument, QAXUnicodeString iOutputPath);

protected:
  ~QAXCatalogExportToCsv() override = default;

private:
  // What a description row needs of a keyword of its chapter: read once per chapter walked.
  struct KeywordCell {
    QAXUnicodeString name;
    QAXUnicodeString unit; // the unit's name, for a magnitude that has a unit
    int column = -1;
    // Read through the chapter's value slots (the chapter finds the keyword under its name, and
    // it is not computed): its place in the chapter's list, its form and unit.
    bool direct = false;
    int slot = -1;
    QAXCatalogKeywordForm form = QAXCatalogKeywordForm::String;
    QAXIFepUnit_var unitObject;
  };
  using KeywordCells = std::vector<KeywordCell>;

  HRESULT Export(QAXDocument& iDocument, const QAXUnicodeString& iOutputPath);
  HRESULT WalkChapter(QAXICatalogChapter& iChapter, const QAXUnicodeString& iParentPath);
  // The chapter's row and keyword columns; oKeywords is null when the chapter gives no list.
  bool AddChapterRow(QAXICatalogChapter& iChapter, QAXUnicodeString& ioPath,
                     std::unique_ptr<KeywordCells>& oKeywords);
  std::unique_ptr<KeywordCells> AddKeywordColumns(QAXICatalogChapter& iChapter);
  // iSlots: the value slots of the chapter holding the description, null to read each value
  // through GetValue. iFeature: the feature of a description of ours, read without an attribute
  // access; null to make one for each read.
  HRESULT AddDescriptionRow(QAXICatalogDescription& iDescription, const KeywordCells* iKeywords,
                            const QAXUnicodeString& iParentPath, bool iFamily,
                            QAXCatalogValueSlots* iSlots = nullptr,
                            const QAXSpecFeatureReader* iFeature = nullptr);
  HRESULT SetKeywordValues(QAXICatalogDescription& iDescription, const KeywordCells* iKeywords,
                           QAXCatalogValueSlots* iSlots);
  // The chapter's value slots for its keywords; null when it lists none.
  static std::unique_ptr<QAXCatalogValueSlots> SlotsOf(QAXICatalogChapter& iChapter);
  QAXUnicodeString GetPointedPartNumber(QAXICatalogDescription& iDescription);
  // The same for the identifier the description made, which it takes over (null: "").
  QAXUnicodeString PartNumberOf(QAXIDocId* iDocId);
  // The part number of a part document's product; "" for any other document.
  static QAXUnicodeString ReadPartNumber(QAXDocument& iDocument);
  void AddExternalChapterRow(QAXICatalogChapter& iChapter, QAXDocument* iDocument,
                             const QAXUnicodeString& iParentPath);
  HRESULT AddFamilyRows(QAXICatalogChapter& iChapter, const QAXUnicodeString& iChapterPath,
                        const KeywordCells* iKeywords);
  HRESULT WriteTable(unsigned int iOutput);

  QAXCatalogExportToCsvTable _table;
  // The document being exported, not owned; a sub-chapter of any other document is not walked.
  QAXDocument* _exported = nullptr;
  // The chapters (implementations) on the walk's current path.
  std::unordered_set<QAXBaseUnknown*> _walking;
  // What the export learnt of each pointed document, by its identifier: its part number. An
  // export opens a pointed document once.
  std::unordered_map<std::string, QAXUnicodeString> _partNumbers;
  // The pointed-object cells of the descriptions of ours (as the table holds them), by their link
  // name.
  struct PointedCells {
    std::string path;
    std::string partNumber;
  };
  std::unordered_map<std::string, PointedCells> _pointed;
  // The parent path of the last description row and its cell's start: the parent's UTF-8 and "#",
  // or the whole cell when the parent holds a NUL.
  QAXUnicodeString _pathParent;
  bool _pathParentKnown = false;
  std::string _pathPrefix;
  bool _pathPrefixWhole = false;
  // A string value's room, kept from cell to cell; the rooms of a row's path cell and of a link
  // name's key, kept from row to row.
  std::string _text;
  std::string _pathCell;
  std::string _linkKey;
};
