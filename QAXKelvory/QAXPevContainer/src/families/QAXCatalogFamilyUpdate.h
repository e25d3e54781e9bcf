// The family services: they bring family members back in line with the family's design table
// after the table or the reference part changed. Both run inside the caller's locked scope and
// take no lock of their own.
//
// A member is checked against the first row holding its part number: it is kept, re-resolved
// or removed. Values are compared after the keyword type's own conversion, through a temporary
// keyword on the chapter.
//
// Differences from the first design: a column whose value cannot be read is skipped, not taken
// as the end of the comparison; a table whose column names disagree with its sheet keeps the
// member (E_FAIL) instead of raising a fatal assertion; a member added for a new row gets the
// row's values and resolve mode, not only its part number; rows are skipped when the table has
// no "PartNumber" column, and a table without sheet fails the update; a failed re-resolution is
// not hidden by the family's reference object being read again.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"

class QAXICatalogDescription;
class QAXICatalogDescriptionPrivate;
class QAXICatalogFamily;
class QAXIDesignTable;
class QAXIFepSheet;
class QAXPevDTCacheItem;

// Brings one member in line with its row: S_OK or the removal's or re-resolution's result when
// it was removed or re-resolved; E_FAIL when nothing was changed (also for a member already up
// to date) and when the member, its family or a usable table is missing.
ExportedByQAXKelvory HRESULT UpdateDescriptionService(QAXICatalogDescription*& iMember,
                                                      unsigned char iUnused);

// Walks the table's rows: adds a member for a row without one, re-resolves or removes the
// members the check asks for; members whose row is gone are left. E_FAIL for a null family, a
// table that cannot be bound or has no sheet, or a header-only sheet; the failure carrying
// "DesignTableFound.ErrorMessage" when the table cannot be bound again for a row; otherwise the
// result of the last row.
ExportedByQAXKelvory HRESULT UpdateFamily(QAXICatalogFamily* iFamily, unsigned char iUnused);

namespace QAXCatalogFamilyUpdate {

enum class Outcome { Keep, Resolve, Remove };

struct MemberCheck {
  Outcome outcome = Outcome::Keep;
  // The member's row, 0 when its part number is in no row.
  int row = 0;
  // The last computed-state query failed.
  bool stateQueryFailed = false;
  // Kept because no value differed and the member is re-resolved only on a difference.
  bool keptInStep = false;
};

// The member check. E_FAIL, and the member kept, when the table's column names are missing or
// disagree with the sheet's column count; S_OK otherwise. May set the member's resolution mode
// from the resolve column.
ExportedByQAXKelvory HRESULT CheckMember(QAXICatalogDescription& iMember,
                                         QAXICatalogDescriptionPrivate& iSide,
                                         QAXIDesignTable& iTable, QAXIFepSheet& iSheet,
                                         QAXPevDTCacheItem& iItem, MemberCheck& oCheck);

// Whether the cell reads the same as the member's current value once both pass the keyword
// type's conversion. For the resolve column a differing cell also sets the member's mode.
ExportedByQAXKelvory bool SameAsCell(const QAXUnicodeString& iCell, QAXICatalogDescription& iMember,
                                     const QAXUnicodeString& iColumn,
                                     const QAXUnicodeString& iCurrent);

} // namespace QAXCatalogFamilyUpdate
