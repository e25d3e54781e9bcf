// A design table: a sheet read from a file (tab, ";" or "," separated) whose columns may be
// associated with parameters; choosing a configuration (a row) valuates every associated
// parameter from it. The file is read again when it changed, checked at each GetSheet().
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXFep.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIFepParm;
class QAXIFepSheet;
class QAXIFepType;

extern const IID IID_QAXIDesignTable;

class QAXIDesignTable : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The sheet, read again first when the file changed, with one reference; null when the file is
  // missing or gives no usable sheet (no row, a column name given twice, a row longer than the
  // names row).
  virtual QAXIFepSheet* GetSheet() = 0;
  // The column names, columns 1..n; kept by the table (callers never free it), valid until the
  // sheet is read again; null without sheet.
  virtual const QAXListValQAXUnicodeString* GetColumnNames() = 0;
  // Row 1: the names; "" out of range or without sheet.
  virtual QAXUnicodeString GetCell(int iRow, int iColumn) = 0;
  // One reference; null when the column has none.
  virtual QAXIFepParm* GetAssociatedParameter(int iColumn) = 0;
  // The associated parameter's type; without one, the type the cells of rows 2..n read as
  // (IntegerType, RealType, BooleanType, else StringType); null without rows or out of range.
  // One reference.
  virtual QAXIFepType* GetColumnType(int iColumn) = 0;
  // Associates the parameter with the column (null: none any more). E_FAIL, nothing changed, for
  // a column out of range, or when a cell of the column cannot be read by the parameter's type
  // unless DisableTypeCheckingForNextUpdate was called just before (this call consumes it).
  virtual HRESULT AssociateColumn(int iColumn, QAXIFepParm* iParm) = 0;
  // 0 when none was chosen.
  virtual int GetCurrentConfiguration() = 0;
  // 1 <= n <= rows - 1: every associated parameter is valuated from row n + 1 (a cell its type
  // refuses leaves it unchanged and records an error in the error manager), S_OK. Otherwise
  // E_FAIL and nothing changes.
  virtual HRESULT SetCurrentConfiguration(int iConfiguration) = 0;
  // Reads the file again when forced or changed; True when it did.
  virtual QAXFep::Boolean ReloadSheet(QAXFep::Boolean iForce = QAXFep::False,
                                      void* iReserved = nullptr) = 0;

protected:
  ~QAXIDesignTable() override;
};

typedef QAX_var<QAXIDesignTable> QAXIDesignTable_var;
