// The sheet of a design table as a component: the file-backed SheetSource it owns, shown through
// QAXIFepSheet. The design table checks the file at each GetSheet(); the sheet's own reads take
// the last read grid as it is.
#pragma once

#include "QAXIFepSheet.h"
#include "QAXKnowledgeSheetSource.h"

class QAXFepSheet final : public QAXIFepSheet {
  QAXDeclareClass;

public:
  // One reference for the caller; the file is read here.
  static QAXFepSheet* Create(const QAXUnicodeString& iPath, int iSheetCode);

  // While set to 1, removing a design table frees its sheet at once (otherwise with the table's
  // last release). Process-wide; 0 at first.
  static void ForceMemoryCleanAtRemove(int iForce);
  static int GetForceMemoryCleanAtRemove();

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  int GetRowCount() override;
  int GetColumnCount() override;
  QAXUnicodeString GetCell(int iRow, int iColumn) override;
  QAXUnicodeString GetSourceFilePath() override;
  int GetOwnKind() override;
  int IsSheetPDMBased() override;
  HRESULT IsSynchroWithPDMVersion(int& oOutOfStep) override;
  int GetSheetCode() override;
  void IndexColumn(int iColumn) override;
  int FindRow(int iColumn, const QAXUnicodeString& iText) override;

  qax::knowledge::SheetSource& GetSource() { return _source; }

private:
  QAXFepSheet(const QAXUnicodeString& iPath, int iSheetCode) : _source(iPath, iSheetCode) {}
  ~QAXFepSheet() override;

  qax::knowledge::SheetSource _source;
};
