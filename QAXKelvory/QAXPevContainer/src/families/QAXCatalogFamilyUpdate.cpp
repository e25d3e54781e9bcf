// The family services: one member, or a whole family, brought in line with the design table.
#include "QAXCatalogFamilyUpdate.h"

#include <memory>
#include <unordered_map>

#include "QAXCatalogApplicationServices.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogModelServices.h"
#include "QAXDocument.h"
#include "QAXError.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogFamily.h"
#include "QAXIDesignTable.h"
#include "QAXIFepSheet.h"
#include "QAXILinkableObject.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXISpecObject.h"
#include "QAXIUnload.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPevDTCache.h"
#include "QAXPevDTCacheItem.h"
#include "QAXPevNames.h"
#include "QAXSpecChangeBatch.h"
#include "QAXSpecDUAServices.h"
#include "QAXSysAssert.h"

using QAXCatalogChapterExtInternal::KeyOf;
using namespace QAXCatalogFamilyUpdate;

namespace {

// The table bound in mode 2, else in mode 0; oTable gets one reference.
HRESULT BindTable(QAXICatalogFamily& iFamily, QAXIDesignTable_var& oTable) {
  // The table is handed on through QAXAdopt even when both modes fail, so a caller must test the
  // returned result and not only whether oTable is set.
  QAXIDesignTable* table = nullptr;
  HRESULT bound = iFamily.GetDesignTable(table, 2);
  // A failed binding may still have handed out a table. Its reference is given back before the
  // pointer is reused, or the second call would overwrite the only handle to it.
  if (FAILED(bound)) {
    if (table)
      table->Release();
    table = nullptr;
    bound = iFamily.GetDesignTable(table, 0);
  }
  oTable = QAXAdopt(table);
  return bound;
}

// Null when the cache sets no item. The callers put the result in an ItemHandle, which gives the
// item's reference back on every return path.
QAXPevDTCacheItem* ItemOf(QAXIDesignTable& iTable) {
  QAXPevDTCacheItem* item = nullptr;
  QAXPevDTCache::GetDTCacheItem(iTable, item);
  return item;
}

struct ItemRelease {
  void operator()(QAXPevDTCacheItem* iItem) const {
    if (iItem)
      iItem->Release();
  }
};
using ItemHandle = std::unique_ptr<QAXPevDTCacheItem, ItemRelease>;

// The chapter does the removal, so a member that has no chapter cannot be removed and gives
// E_FAIL.
HRESULT RemoveMember(QAXICatalogDescription& iMember) {
  QAXICatalogChapter_var chapter = QAXAdopt(iMember.GetChapter());
  return !!chapter ? chapter->RemoveDescription(&iMember) : E_FAIL;
}

// The reference object's document leaves the session when it can be unloaded.
void UnloadDocumentOf(QAXBaseUnknown* iObject) {
  QAXILinkableObject_var linkable(iObject);
  if (!linkable) {
    QAXSysCheckFailure("ExpressionCheck:pLink", __FILE__, __LINE__);
    return;
  }
  // Removal is tried only when the document offers the unload interface and PrepareUnload
  // succeeds; otherwise the document stays in the session and the caller is not told.
  QAXIUnload_var unload(static_cast<QAXBaseUnknown*>(linkable->GetDocument()));
  if (!!unload && SUCCEEDED(unload->PrepareUnload()))
    RemoveDocumentOfObject(QAXBaseUnknown_var(iObject), 0);
}

// Resolves one member from the family's table. The family's design-table link name is saved first
// and written back last, so whatever the resolution, the unload and the second read do to it, the
// family ends with the link it had.
HRESULT Reresolve(QAXICatalogFamily& iFamily, QAXICatalogDescriptionPrivate& iSide) {
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(&iFamily));
  QAXISpecAttrKey_var link = KeyOf(access, strPevlinkWithDT);
  _SEQUENCE_octet kept;
  if (!!link)
    access->GetLinkName(link, kept);
  // Only the success of this query matters, so the pointer is released at once. It is asked before
  // the unload and decides whether the reference object is read again afterwards.
  QAXICatalogDescriptionPrivate_var familySide(static_cast<QAXBaseUnknown*>(&iFamily));
  QAXBaseUnknown* pointed = nullptr;
  const bool reread = !!familySide && SUCCEEDED(familySide->GetPointedObject(pointed));
  if (pointed)
    pointed->Release();
  // Without a reference object nothing is resolved and E_FAIL stands, but the code still falls
  // through to the link being written back.
  QAXBaseUnknown* object = nullptr;
  iFamily.GetObject(object);
  HRESULT result = E_FAIL;
  if (object) {
    QAXICatalogFamily* family = &iFamily;
    result = iSide.ResolveFromDesignTable(family);
    // The unload comes after the resolution and before our reference is released, because it still
    // needs the object to find the document.
    UnloadDocumentOf(object);
    object->Release();
    if (reread) {
      QAXBaseUnknown* again = nullptr;
      const HRESULT read = iFamily.GetObject(again);
      if (again)
        again->Release();
      // A failed resolution is not hidden by a successful re-read.
      if (SUCCEEDED(result))
        result = read;
    }
  }
  if (!!link)
    access->SetLinkName(link, kept);
  return result;
}

// Anything but Different counts as a match, not only Identical. "true" and "t" are the accepted
// spellings.
bool IsTrue(const QAXUnicodeString& iCell) {
  return iCell.Compare("true") != QAXUnicodeString::Different ||
         iCell.Compare("t") != QAXUnicodeString::Different;
}

bool IsFalse(const QAXUnicodeString& iCell) {
  return iCell.Compare("false") != QAXUnicodeString::Different ||
         iCell.Compare("f") != QAXUnicodeString::Different;
}

// A member added for a new row is filled from its row as a family's first members are.
void FillFromRow(QAXICatalogDescription& iMember, QAXIDesignTable& iTable, int iRow,
                 int iResolveColumn) {
  // Column numbers start at 1 and are shared by the names and the cells: the third name takes the
  // cell in column 3 of the row. A table without names sets no value.
  const QAXListValQAXUnicodeString* names = iTable.GetColumnNames();
  for (int column = 1; names && column <= names->Size(); ++column)
    iMember.SetValue((*names)[column], iTable.GetCell(iRow, column));
  QAXICatalogChapter_var chapter = QAXAdopt(iMember.GetChapter());
  QAXILoxApplicationCatalog* application = nullptr;
  if (!!chapter &&
      SUCCEEDED(QAXCatalogApplicationServices::GetApplicationObject(chapter, application)) &&
      application) {
    // The application is told after the values are set, so it meets the member with its row's
    // content. The object it was reached through is ours to release.
    application->DescriptionUpdated(&iMember, &iTable, iRow);
    application->Release();
  }
  QAXICatalogDescriptionPrivate_var side(static_cast<QAXBaseUnknown*>(&iMember));
  // A column number below 1 means the table has no resolve column; the member then keeps the mode
  // it was created with.
  if (iResolveColumn < 1 || !side)
    return;
  const QAXUnicodeString cell = iTable.GetCell(iRow, iResolveColumn);
  // "t" gives ResolutionRequested and "f" gives ResolutionRefused. An empty cell or any other text
  // leaves the mode alone.
  if (IsTrue(cell))
    side->SetResolutionMode(ResolutionRequested);
  else if (IsFalse(cell))
    side->SetResolutionMode(ResolutionRefused);
}

// Part number -> first member of that part number, made from the family's instances.
class MemberIndex {
public:
  // Lists the instances once and answers from the index after that. After a failure _made stays
  // false, so the next row tries the listing again.
  bool Fill(QAXICatalogFamily& iFamily) {
    if (_made)
      return true;
    QAXListValQAXICatalogDescription_var* listed = nullptr;
    const HRESULT hr = iFamily.ListInstances(listed);
    // Owned before the result is tested, so a list handed out along with a failure is freed too.
    std::unique_ptr<QAXListValQAXICatalogDescription_var> members(listed);
    if (FAILED(hr) || !members)
      return false;
    for (int i = 1; i <= members->Size(); ++i)
      if (QAXICatalogDescription* member = (*members)[i])
        Add(*member);
    _made = true;
    return true;
  }
  // emplace does not replace an existing entry, so of two members with the same part number the
  // one listed first stays in the index. A member whose number cannot be read is not indexed.
  void Add(QAXICatalogDescription& iMember) {
    QAXICatalogDescriptionPrivate_var side(static_cast<QAXBaseUnknown*>(&iMember));
    QAXUnicodeString partNumber;
    if (!!side && SUCCEEDED(side->GetPartNumber(partNumber)))
      _members.emplace(partNumber, QAXICatalogDescription_var(&iMember));
  }
  void Forget(const QAXUnicodeString& iPartNumber) { _members.erase(iPartNumber); }
  // The pointer is borrowed from the index and is null for an unknown number. A caller that may
  // call Forget must hold its own reference first.
  QAXICatalogDescription* Find(const QAXUnicodeString& iPartNumber) {
    auto found = _members.find(iPartNumber);
    return found == _members.end() ? nullptr : static_cast<QAXICatalogDescription*>(found->second);
  }

private:
  bool _made = false;
  std::unordered_map<QAXUnicodeString, QAXICatalogDescription_var> _members;
};

} // namespace

// Goes from the member to its reference feature, which must be a family, then to the table and its
// cache item, and acts on the verdict of CheckMember.
HRESULT UpdateDescriptionService(QAXICatalogDescription*& iMember, unsigned char) {
  if (!iMember)
    return E_FAIL;
  QAXISpecObject_var feature(static_cast<QAXBaseUnknown*>(iMember));
  QAXISpecObject_var reference =
      !!feature ? QAXAdopt(QAXSpecDUAServices::GetReference(feature)) : NULL_var;
  QAXICatalogFamily_var family(reference);
  if (!family)
    return E_FAIL;
  QAXIDesignTable_var table;
  const HRESULT bound = BindTable(*family, table);
  // S_FALSE is a success code, so FAILED alone would let through a table that has no usable sheet.
  if (FAILED(bound) || bound == S_FALSE || !table)
    return E_FAIL;
  ItemHandle item(ItemOf(*table));
  QAXICatalogDescriptionPrivate_var side(static_cast<QAXBaseUnknown*>(iMember));
  QAXIFepSheet_var sheet = QAXAdopt(table->GetSheet());
  if (!item || item->GetPartNumberColNum() < 1 || !side || !sheet)
    return E_FAIL;
  // A failed state query ends here with E_FAIL even if the outcome is Resolve. UpdateFamily looks
  // at the outcome alone and does re-resolve in that case.
  MemberCheck check;
  if (FAILED(CheckMember(*iMember, *side, *table, *sheet, *item, check)) ||
      check.stateQueryFailed || check.keptInStep)
    return E_FAIL;
  switch (check.outcome) {
  case Outcome::Remove:
    return RemoveMember(*iMember);
  case Outcome::Keep:
    return E_FAIL;
  case Outcome::Resolve:
    break;
  }
  return Reresolve(*family, *side);
}

// Binds the table once to learn the row count, then handles each row by itself: find the member by
// part number, add it when there is none, else check it. Most problems in a row skip that row
// only; a table that cannot be bound again ends the walk, and the rows done before stay done.
HRESULT UpdateFamily(QAXICatalogFamily* iFamily, unsigned char) {
  QAXSpecChangeBatch batch;
  if (!iFamily)
    return E_FAIL;
  QAXIDesignTable* first = nullptr;
  // Mode 2 only, without the fallback to mode 0 that BindTable gives the rows.
  const HRESULT firstBound = iFamily->GetDesignTable(first, 2);
  QAXIDesignTable_var firstTable = QAXAdopt(first);
  if (FAILED(firstBound) || !firstTable)
    return E_FAIL;
  QAXIFepSheet_var firstSheet = QAXAdopt(firstTable->GetSheet());
  if (!firstSheet)
    return E_FAIL;
  // Read once, before any member changes; the loop keeps this count even though the table is bound
  // again for each row.
  const int rows = firstSheet->GetRowCount();
  QAXICatalogDescription_var familyDescription(iFamily);
  QAXICatalogChapter_var chapter =
      !!familyDescription ? QAXAdopt(familyDescription->GetChapter()) : NULL_var;
  QAXICatalogChapterPrivate_var chapterSide(chapter);
  MemberIndex members;
  HRESULT result = E_FAIL;
  // Row 1 holds the column names. A sheet of 4 rows gives rows 2, 3 and 4; a sheet of 1 row never
  // enters the loop and returns the initial E_FAIL.
  for (int row = 2; row <= rows; ++row) {
    QAXIDesignTable_var table;
    const HRESULT bound = BindTable(*iFamily, table);
    if (FAILED(bound)) {
      QAXError* error = new QAXInternalError("DesignTableFound.ErrorMessage", "QAXPevMsg");
      error->SetInformationOnErrorType(2);
      const HRESULT failure = QAXError::GetReturn(error);
      error->Release();
      return failure;
    }
    // Each row overwrites the result with its binding's. Only a removal replaces it again, so a
    // failed check or resolution does not show in the return value.
    result = bound;
    if (!table)
      continue;
    ItemHandle item(ItemOf(*table));
    QAXIFepSheet_var sheet = QAXAdopt(table->GetSheet());
    if (!item || !sheet || item->GetPartNumberColNum() < 1)
      continue;
    const QAXUnicodeString partNumber = sheet->GetCell(row, item->GetPartNumberColNum());
    if (!members.Fill(*iFamily))
      continue;
    // Holds a reference of its own, which keeps the member alive once Forget has dropped the one
    // in the index.
    QAXICatalogDescription_var member(members.Find(partNumber));
    if (!member) {
      if (!chapterSide || !familyDescription)
        continue;
      member = QAXAdopt(chapterSide->AddFamilyDescription(familyDescription, partNumber));
      if (!member)
        continue;
      // The row's values come before the index entry because Add reads the part number back from
      // the member. Once indexed, a later row with the same number finds this member instead of
      // adding another.
      FillFromRow(*member, *table, row, item->GetResolveDescrColNum());
      members.Add(*member);
      QAXICatalogDescriptionPrivate_var side(member);
      QAXCatalogResolutionMode mode = ResolutionDefault;
      // A new member is resolved at once only if its row asks for it; with the default or refused
      // mode it is left unresolved.
      if (!!side && SUCCEEDED(side->GetResolutionMode(mode)) && mode == ResolutionRequested)
        side->ResolveDescription(1);
      continue;
    }
    QAXICatalogDescriptionPrivate_var side(member);
    MemberCheck check;
    if (!side || FAILED(CheckMember(*member, *side, *table, *sheet, *item, check)))
      continue;
    if (check.outcome == Outcome::Resolve) {
      side->ResolveDescription(0);
    } else if (check.outcome == Outcome::Remove) {
      // The entry goes together with the member, so a later row with this number takes the adding
      // path and does not meet a removed description.
      members.Forget(partNumber);
      result = RemoveMember(*member);
    }
  }
  return result;
}
