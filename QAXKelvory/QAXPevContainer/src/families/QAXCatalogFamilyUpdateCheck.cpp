// The member check and the value comparison of the family services.
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXCatalogFamilyUpdate.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogKeyword.h"
#include "QAXIDesignTable.h"
#include "QAXIFepSheet.h"
#include "QAXIFepType.h"
#include "QAXPevDTCacheItem.h"
#include "QAXPevNames.h"

namespace QAXCatalogFamilyUpdate {
namespace {

// Ends the name of the temporary keyword, to keep it apart from the column's own keyword: display
// name "Size" gives "Size_CompWithDTValue".
const QAXUnicodeString kCompareSuffix("_CompWithDTValue");

// The resolve column's cell as a mode; false when it names none. Any non-zero answer matches.
bool ModeOfCell(const QAXUnicodeString& iCell, QAXCatalogResolutionMode& oMode) {
  // Unlike a new member's fill, an empty cell here means ResolutionDefault. Other text returns
  // false and leaves oMode untouched.
  if (iCell.Compare("false") != QAXUnicodeString::Different ||
      iCell.Compare("f") != QAXUnicodeString::Different)
    oMode = ResolutionRefused;
  else if (iCell.Compare("true") != QAXUnicodeString::Different ||
           iCell.Compare("t") != QAXUnicodeString::Different)
    oMode = ResolutionRequested;
  else if (iCell.Compare("") != QAXUnicodeString::Different)
    oMode = ResolutionDefault;
  else
    return false;
  return true;
}

// Re-resolve or keep, from the member's mode and computed state.
Outcome FromState(QAXICatalogDescriptionPrivate& iSide, MemberCheck& ioCheck) {
  // With a computed object, or when the state query fails, both the default and the requested mode
  // lead to Resolve. With no computed object only the requested mode does, so a default member
  // never resolved is kept. A refused member is kept either way.
  QAXCatalogResolutionMode mode = ResolutionDefault;
  iSide.GetResolutionMode(mode);
  int state = NotComputed;
  const bool failed = FAILED(iSide.IsResolvedObjectComputed(state));
  ioCheck.stateQueryFailed = failed;
  if (failed || state != NotComputed)
    return mode == ResolutionDefault || mode == ResolutionRequested ? Outcome::Resolve
                                                                    : Outcome::Keep;
  return mode == ResolutionRequested ? Outcome::Resolve : Outcome::Keep;
}

} // namespace

// Writes the cell into a temporary keyword of the column's type and reads it back, so that both
// sides have gone through the same conversion. A missing chapter, keyword or type returns false,
// which CheckMember takes as a difference.
bool SameAsCell(const QAXUnicodeString& iCell, QAXICatalogDescription& iMember,
                const QAXUnicodeString& iColumn, const QAXUnicodeString& iCurrent) {
  QAXICatalogChapter_var chapter = QAXAdopt(iMember.GetChapter());
  QAXICatalogKeyword_var keyword = !!chapter ? QAXAdopt(chapter->FindKeyword(iColumn)) : NULL_var;
  QAXIFepType_var type = !!keyword ? QAXAdopt(keyword->GetType()) : NULL_var;
  if (!type)
    return false;
  const QAXUnicodeString name = keyword->GetDisplayName() + kCompareSuffix;
  QAXICatalogKeyword* made = nullptr;
  chapter->AddKeyword(name, type, made);
  if (!made)
    return false;
  bool same = false;
  QAXUnicodeString readBack;
  iMember.SetValue(name, iCell);
  // Must be Identical; the looser matches accepted for the resolve words do not count here.
  if (SUCCEEDED(iMember.GetValue(name, readBack)) &&
      readBack.Compare(iCurrent) == QAXUnicodeString::Identical) {
    same = true;
  } else if (name.Compare(strPevResolveDescription + kCompareSuffix) ==
             QAXUnicodeString::Identical) {
    // The cell is already known to differ from the member's value, so the member takes over the
    // mode the table gives. Text that names no mode changes nothing.
    QAXICatalogDescriptionPrivate_var side(static_cast<QAXBaseUnknown*>(&iMember));
    QAXCatalogResolutionMode mode = ResolutionDefault;
    if (!!side && ModeOfCell(iCell, mode))
      side->SetResolutionMode(mode);
  }
  // Reached on both outcomes, so the chapter does not keep the comparison keyword. It is removed
  // while our reference still holds it.
  chapter->RemoveKeyword(made);
  made->Release();
  return same;
}

HRESULT CheckMember(QAXICatalogDescription& iMember, QAXICatalogDescriptionPrivate& iSide,
                    QAXIDesignTable& iTable, QAXIFepSheet& iSheet, QAXPevDTCacheItem& iItem,
                    MemberCheck& oCheck) {
  oCheck = MemberCheck();
  QAXUnicodeString partNumber;
  iSide.GetPartNumber(partNumber);
  oCheck.row = iItem.FindPartNumberRow(iTable, partNumber);
  // Row 1 is the header, so a valid member row is 2 or more; an answer of 1 or less means the part
  // number is gone from the table.
  if (oCheck.row < 2) {
    oCheck.row = 0;
    oCheck.outcome = Outcome::Remove;
    return S_OK;
  }
  unsigned char inStep = 0;
  iSide.GetSyncResolvedOnlyOnDT(inStep);
  const QAXListValQAXUnicodeString* names = iTable.GetColumnNames();
  const int columns = iSheet.GetColumnCount();
  // Keeps the loop below within the name list, since one index serves both names and cells. The
  // outcome is still the Keep set by the reset at the top.
  if (!names || names->Size() != columns)
    return E_FAIL;
  bool differs = false;
  // One difference is enough, so the loop stops at the first and leaves the remaining columns
  // uncompared.
  for (int column = 1; column <= columns && !differs; ++column) {
    const QAXUnicodeString name = (*names)[column];
    QAXUnicodeString current;
    // A value that cannot be read says nothing of the others.
    if (FAILED(iMember.GetValue(name, current)))
      continue;
    differs = !SameAsCell(iSheet.GetCell(oCheck.row, column), iMember, name, current);
  }
  if (!differs && inStep) {
    oCheck.keptInStep = true;
    return S_OK;
  }
  // The mode is read only now, after the comparison, so a mode just taken from the resolve column
  // already counts in the verdict.
  oCheck.outcome = FromState(iSide, oCheck);
  return S_OK;
}

} // namespace QAXCatalogFamilyUpdate
