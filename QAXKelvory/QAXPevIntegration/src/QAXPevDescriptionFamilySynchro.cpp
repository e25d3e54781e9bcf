// The synchronisation of a part family with its design table: members whose row is gone leave
// the chapter, new rows make members, and every member takes its row's cells. The two warnings go
// to the user through the common reporter.
#include <memory>
#include <string>
#include <unordered_map>

#include "QAXCatalogReporter.h"
#include "QAXDocument.h"
#include "QAXError.h"
#include "QAXCatalogApplicationServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogFamily.h"
#include "QAXIDesignTable.h"
#include "QAXIFepSheet.h"
#include "QAXILinkableObject.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPevDescriptionSynchronizeExt.h"

namespace {

const char* const kEditorMsg = "QAXCatalogEditor_msg";

void Warn(const char* iKey) {
  ReportCatalogMessage(kEditorMsg, iKey, 3, nullptr, 1);
}

QAXIDesignTable_var TableOf(QAXICatalogFamily& iFamily, int iBindMode) {
  QAXIDesignTable* table = nullptr;
  iFamily.GetDesignTable(table, iBindMode);
  return QAXAdopt(table);
}

// The application's hook told of the member's new values.
void NotifyRow(QAXICatalogDescription& iMember, QAXIDesignTable& iTable, int iRow) {
  QAXILoxApplicationCatalog* application = nullptr;
  if (SUCCEEDED(QAXCatalogApplicationServices::GetApplicationObject(&iMember, application)) &&
      application) {
    application->DescriptionUpdated(&iMember, &iTable, iRow);
    application->Release();
  }
}

} // namespace

HRESULT
QAXPevDescriptionSynchronizeExt::SynchronizeFamilyWithDesignTable(
    QAXICatalogDescription& iDescription) {
  QAXICatalogFamily_var family(static_cast<QAXBaseUnknown*>(&iDescription));
  if (!family)
    return E_FAIL;
  QAXIDesignTable_var table = TableOf(*family, 0);
  QAXILinkableObject_var linkable(table);
  QAXDocument* document = !!linkable ? linkable->GetDocument() : nullptr;
  if (!document)
    return E_FAIL;
  if (document->IsOpen()) {
    Warn("RefPartInFamilyOpened_Synchro.WarningMessage");
    return E_FAIL;
  }
  const QAXListValQAXUnicodeString* names = table->GetColumnNames();
  QAXICatalogChapter_var chapter = QAXAdopt(iDescription.GetChapter());
  QAXICatalogChapterPrivate_var chapterSide(chapter);
  if (!names || !chapterSide)
    return E_FAIL;

  // F4: the family brought up to date; only a missing table stops here.
  QAXListValQAXBaseUnknown_var alone;
  alone.Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(&iDescription)));
  QAXError::ClearLastError();
  HRESULT result = chapterSide->UpdateFamilies(&alone);
  if (FAILED(result)) {
    if (QAXError* last = QAXError::QAXGetLastError()) {
      if (last->GetMsgId() == "DesignTableFound.ErrorMessage")
        Warn("NODTFound.WarningMessage");
      last->Release();
      return E_FAIL;
    }
    // Without an error the walk goes on, the chapter still held.
  }

  // F5: the table again, and keywords for its new columns.
  table = TableOf(*family, 0);
  if (!table)
    return E_FAIL;
  QAXUnicodeString dropped;
  chapterSide->CreateKeywordsFromDesignTable(table, dropped);
  names = table->GetColumnNames();

  // F6-F8: the members, the sheet and the "PartNumber" column.
  QAXListValQAXICatalogDescription_var* listed = nullptr;
  if (FAILED(family->ListInstances(listed)) || !listed)
    return E_FAIL;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> members(listed);
  QAXIFepSheet* sheet = table->GetSheet();
  if (!sheet || !names)
    return sheet ? (sheet->Release(), E_FAIL) : E_FAIL;
  int column = 0;
  for (int c = 1; c <= names->Size() && !column; ++c)
    if ((*names)[c] == QAXUnicodeString("PartNumber"))
      column = c;
  // Without such a column no member can be matched to a row: nothing is removed.
  if (column == 0) {
    sheet->Release();
    return E_FAIL;
  }
  sheet->IndexColumn(column);

  // F9: members whose part number no row holds leave; the others are known by part number.
  std::unordered_map<QAXUnicodeString, QAXICatalogDescription_var> byPartNumber;
  for (int i = 1; i <= members->Size(); ++i) {
    QAXICatalogDescription* member = (*members)[i];
    QAXICatalogDescriptionPrivate_var side(member);
    if (!side)
      continue;
    QAXUnicodeString partNumber;
    result = side->GetPartNumber(partNumber);
    if (FAILED(result))
      continue;
    if (sheet->FindRow(column, partNumber) == 0) {
      chapter->RemoveDescription(member);
      continue;
    }
    byPartNumber.emplace(partNumber, QAXICatalogDescription_var(member));
  }

  // F10: each row's member, made when new, takes the row's cells.
  const int rows = sheet->GetRowCount();
  for (int row = 2; row <= rows; ++row) {
    const QAXUnicodeString partNumber = sheet->GetCell(row, column);
    auto found = byPartNumber.find(partNumber);
    if (found == byPartNumber.end()) {
      QAXICatalogDescription* made = chapterSide->AddFamilyDescription(&iDescription, partNumber);
      if (!made)
        continue;
      found = byPartNumber.emplace(partNumber, QAXICatalogDescription_var(made)).first;
      made->Release();
    }
    QAXICatalogDescription* member = found->second;
    for (int c = 1; c <= names->Size(); ++c)
      if (c != column)
        member->SetValue((*names)[c], sheet->GetCell(row, c));
    NotifyRow(*member, *table, row);
  }
  sheet->Release();
  return result;
}
