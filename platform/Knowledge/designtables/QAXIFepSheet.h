// The sheet of a design table: a grid of texts read from a text file. Row 1 holds the column
// names, rows 2..GetRowCount() the configurations; rows and columns count from 1.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXIFepSheet;

class QAXIFepSheet : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The names row included; 0 once the sheet was freed.
  virtual int GetRowCount() = 0;
  virtual int GetColumnCount() = 0;
  // "" out of range.
  virtual QAXUnicodeString GetCell(int iRow, int iColumn) = 0;
  // As given at the table's creation (not normalised).
  virtual QAXUnicodeString GetSourceFilePath() = 0;
  // File sheets: kind 0, not based on product data management.
  virtual int GetOwnKind() = 0;
  virtual int IsSheetPDMBased() = 0;
  // E_FAIL: file sheets have no data-management version.
  virtual HRESULT IsSynchroWithPDMVersion(int& oOutOfStep) = 0;
  // 0: as written; 1: transposed in the file.
  virtual int GetSheetCode() = 0;
  // Builds a lookup of that column for FindRow; a column out of range is ignored.
  virtual void IndexColumn(int iColumn) = 0;
  // The first row >= 2 whose cell in iColumn equals iText exactly; 0 when none.
  virtual int FindRow(int iColumn, const QAXUnicodeString& iText) = 0;

protected:
  ~QAXIFepSheet() override;
};

typedef QAX_var<QAXIFepSheet> QAXIFepSheet_var;
