/*
 * Presents a file-backed sheet source as a component. Each read asks the source for its current
 * grid and forwards to it, answering 0 or an empty text when there is none. A process-wide flag
 * kept here tells design tables whether removal frees their sheet at once.
 */
#include "QAXFepSheet.h"

using qax::knowledge::Sheet;

QAXImplementClassWithoutCreation(QAXFepSheet, QAXMetaClass::Implementation, QAXBaseUnknown, nullptr,
                                 "Knowledge");

namespace {
// A local static is initialised on first call, so the flag is usable whatever the start-up order
// of other files.
int& ForceClean() {
  static int force = 0;
  return force;
}
} // namespace

QAXFepSheet::~QAXFepSheet() = default;

QAXFepSheet* QAXFepSheet::Create(const QAXUnicodeString& iPath, int iSheetCode) {
  return new QAXFepSheet(iPath, iSheetCode);
}

void QAXFepSheet::ForceMemoryCleanAtRemove(int iForce) {
  ForceClean() = iForce;
}

int QAXFepSheet::GetForceMemoryCleanAtRemove() {
  return ForceClean();
}

HRESULT QAXFepSheet::QueryInterface(const IID& iIID, void** oPtr) {
  if (oPtr && iIID == IID_QAXIFepSheet) {
    AddRef();
    *oPtr = static_cast<QAXIFepSheet*>(this);
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

int QAXFepSheet::GetRowCount() {
  const Sheet* sheet = _source.GetCurrentSheet();
  return sheet ? sheet->GetRowCount() : 0;
}

int QAXFepSheet::GetColumnCount() {
  const Sheet* sheet = _source.GetCurrentSheet();
  return sheet ? sheet->GetColumnCount() : 0;
}

QAXUnicodeString QAXFepSheet::GetCell(int iRow, int iColumn) {
  const Sheet* sheet = _source.GetCurrentSheet();
  return sheet ? sheet->GetCell(iRow, iColumn) : QAXUnicodeString();
}

QAXUnicodeString QAXFepSheet::GetSourceFilePath() {
  return _source.GetSourceFilePath();
}

int QAXFepSheet::GetOwnKind() {
  return 0;
}

int QAXFepSheet::IsSheetPDMBased() {
  return 0;
}

// The output is set even though the call fails, so a caller that ignores the result reads 0.
HRESULT QAXFepSheet::IsSynchroWithPDMVersion(int& oOutOfStep) {
  oOutOfStep = 0;
  return E_FAIL;
}

int QAXFepSheet::GetSheetCode() {
  return _source.GetSheetCode();
}

// The lookup lives in the grid, not here: a Sheet built by a later read starts without it, and
// FindRow then scans the rows.
void QAXFepSheet::IndexColumn(int iColumn) {
  if (Sheet* sheet = _source.GetCurrentSheet())
    sheet->IndexColumn(iColumn);
}

int QAXFepSheet::FindRow(int iColumn, const QAXUnicodeString& iText) {
  const Sheet* sheet = _source.GetCurrentSheet();
  return sheet ? sheet->FindRow(iColumn, iText) : 0;
}
