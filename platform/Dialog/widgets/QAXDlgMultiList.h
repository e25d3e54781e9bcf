// A multi-column list. Lines and columns count from 0; every column holds one cell per line.
// The driver selects lines (SelectLines: one select notification), double-clicks a line (the line
// selected, select, then activate), clicks a column title (the list sorted first when the column
// is sortable, the selected column set, then column-activate), resizes it (ResizeList: resize)
// and right-clicks a line (the contextual line set, the selection kept, the list's contextual menu
// shown). Program changes send nothing, except SetSelectedLine with its notify flag.
#pragma once

#include <vector>

#include "QAXDialog.h"

// Sort methods of a column.
enum QAXDlgListSortMethod {
  QAXDlgListNoSort = -1,
  QAXDlgListSortText = 0, // UTF-16 order
  // By the cell's leading number (after blanks: a sign, digits with a fraction, an exponent);
  // cells without one after the others.
  QAXDlgListSortNumeric = 1
};

class QAXDlgMultiList : public QAXDialog {
public:
  QAXDlgMultiList(QAXDialog* iFather, const QAXString& iName, long iStyle);

  void SetVisibleLineCount(int iCount) { _visibleLines = iCount; }
  int GetVisibleLineCount() const { return _visibleLines; }

  // The titles name the columns: the column count becomes iCount (cells of further columns go).
  void SetColumnTitles(int iCount, const QAXUnicodeString* iTitles);
  int GetColumnCount() const { return static_cast<int>(_columns.size()); }
  QAXUnicodeString GetColumnTitle(int iColumn) const;
  void SetVisibleColumnCount(int iCount) { _visibleColumns = iCount; }
  int GetVisibleColumnCount() const { return _visibleColumns; }
  void SetColumnTextWidth(int iColumn, int iChars);
  // 4 hides the column, anything else shows it; a hidden column stays hidden whatever the
  // visible column count.
  void SetColumnVisibility(int iColumn, int iVisibility);
  int GetColumnVisibility(int iColumn) const;
  void SetColumnSortMethod(int iColumn, int iMethod);
  int GetColumnSortMethod(int iColumn) const;

  // Every cell of the column (made when missing); the line count grows to the longest column,
  // shorter columns get empty cells.
  void SetColumnItems(int iColumn, int iCount, const QAXUnicodeString* iTexts);
  void AppendLines(int iCount);
  // Lines of empty cells before line iAt (at the end beyond the last); the selection and the
  // contextual line move with their lines.
  void InsertLines(int iAt, int iCount);
  // No line, no selection, no contextual line, scrolled to the top.
  void ClearLines();
  int GetLineCount() const { return _lineCount; }
  // "" out of range.
  QAXUnicodeString GetCell(int iLine, int iColumn) const;

  int GetSelectedLineCount() const { return static_cast<int>(_selected.size()); }
  // Ascending; oLines holds at least GetSelectedLineCount() ints. Null: nothing written.
  void GetSelectedLines(int* oLines) const;
  const std::vector<int>& SelectedLines() const { return _selected; }
  // Replaces the selection by the line (out of range: nothing happens, nothing is sent).
  void SetSelectedLine(int iLine, int iNotify = 0);
  // Replaces the selection by the lines in range among iLines.
  void SetSelectedLines(const std::vector<int>& iLines);
  void ClearSelection() { _selected.clear(); }

  int GetFirstVisibleLine() const { return _firstVisible; }
  void SetFirstVisibleLine(int iLine) { _firstVisible = iLine < 0 ? 0 : iLine; }
  // The line of the last right-click; -1 when none.
  int GetContextualLine() const { return _contextual; }
  void SetContextualLine(int iLine) { _contextual = iLine; }
  // The column whose title was last clicked; -1 when none.
  int GetSelectedColumn() const { return _selectedColumn; }
  void SetSelectedColumn(int iColumn) { _selectedColumn = iColumn; }

  // Sorts by the column's method, stably: ascending at the first sort of a column, each further
  // sort of the same column the other way; another column starts ascending again. Lines move with
  // their cells, the selection follows its lines, the contextual line is cleared. A column that
  // is not sortable (or out of range) changes nothing.
  void SortColumn(int iColumn);
  int IsColumnSortable(int iColumn) const;
  // The next sort of any column is ascending again, as on a new list (the order of the lines is
  // kept).
  void ResetSortOrder() {
    _sortedColumn = -1;
    _descending = false;
  }

  QAXNotification* GetListSelectNotification();
  QAXNotification* GetListActivateNotification();
  QAXNotification* GetListColumnActivateNotification();
  QAXNotification* GetListResizeNotification();

  const char* IsA() const override { return "QAXDlgMultiList"; }
  int IsAKindOf(const char* iName) const override;
  void DescribeRows(std::vector<std::string>& oLines) const override;

protected:
  ~QAXDlgMultiList() override;
  void DescribeContents(std::string& ioLine) const override;

private:
  struct Column {
    QAXUnicodeString title;
    std::vector<QAXUnicodeString> cells; // one per stored row
    int sortMethod = QAXDlgListSortText;
    int visibility = QAXDlgShow;
    int textWidth = 0;
  };
  Column& ColumnAt(int iColumn); // made when missing
  // iCount rows of empty cells, shown from line iAt.
  void AddRows(int iCount, int iAt);

  // Cells stay in the rows they were stored in; _order[line] is the row a line shows, so that a
  // sort moves row numbers, not cells.
  std::vector<Column> _columns;
  std::vector<int> _order;
  int _lineCount = 0;
  int _visibleLines = 0;
  int _visibleColumns = 0;
  int _firstVisible = 0;
  std::vector<int> _selected; // ascending
  int _contextual = -1;
  int _selectedColumn = -1;
  int _sortedColumn = -1;
  bool _descending = false;
};
