// One entry of the design-table cache: the source file of a design table and the numbers of its
// columns "PartNumber", "PartName", "QAXCatalog_ResolveDescription" and "Name" (from 1 in the
// order of the table's column names; -1 absent). The numbers are computed once, from the first
// table given to FindKWNameColNum, and kept for the life of the entry; reading one before that
// is a broken invariant (fatal).
//
// A family member's row is found through the sheet's own lookup of the "PartNumber" column, made
// once per read of the file and shared by the tables of that file, without walking the sheet.
//
// Reference counted: the maker holds one reference, the cache's table another, and every entry
// handed to a caller carries one that the caller releases.
#pragma once

#include <cstdint>

#include "QAXBaseUnknown.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"

class QAXIDesignTable;
class QAXIFepSheet;

class ExportedByQAXKelvory QAXPevDTCacheItem : public QAXBaseUnknown {
public:
  // Keeps the path (empty for an entry made without the cache); the table is not held and the
  // column numbers are not computed yet.
  QAXPevDTCacheItem(const QAXUnicodeString& iSourcePath, QAXIDesignTable& iTable);

  // Computes the four column numbers from the table's column names, unless already computed.
  void FindKWNameColNum(QAXIDesignTable& iTable);

  int GetPartNumberColNum() const;
  int GetPartNameColNum() const;
  int GetResolveDescrColNum() const;
  int GetNameDescrColNum() const;

  const QAXUnicodeString& GetSourceFilePath() const { return _sourcePath; }

  // The first row (from 2) of iTable whose "PartNumber" cell is exactly iPartNumber; 0 when
  // none, when the table has no "PartNumber" column or no sheet. The column numbers must be
  // computed (fatal otherwise).
  int FindPartNumberRow(QAXIDesignTable& iTable, const QAXUnicodeString& iPartNumber);

  // The probe address of a lookup by bare path (null outside a lookup).
  static const QAXUnicodeString* GetPathCriteriaAddr();
  static void SetPathCriteriaAddr(const QAXUnicodeString* iPath);

  // Hash and compare of the cache's table: an element is an entry, or the probe path itself.
  static unsigned int SimpleHashOnPath(void* iObject);
  static int SimpleCompareOnPath(void* iObject1, void* iObject2);

protected:
  ~QAXPevDTCacheItem() override;

private:
  static const QAXUnicodeString& GetPathOrCriteria(void* iObject);
  void CheckComputed() const;

  QAXUnicodeString _sourcePath;
  int _PartNumberColNum = -2;
  int _PartNameColNum = -1;
  int _ResolveDescrColNum = -1;
  int _NameDescrColNum = -1;

  static const QAXUnicodeString* _pPathCriteria;
};
