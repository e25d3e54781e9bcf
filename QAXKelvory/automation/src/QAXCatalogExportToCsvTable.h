// The table of a CSV export, written as one text: two header rows (column names, then magnitude
// names), then one row per exported object. The six fixed columns come first; a keyword column is
// known by its (keyword name, magnitude name) pair, found through an index, and holds "" in every
// row written before it was added. Every cell is followed by ";" and every row by "\n"; nothing is
// quoted or escaped. Cells are kept as UTF-8.
//
// Rows are kept as the text they write: a row is finished into that text when the next one is
// added (only the last row's cells change), with the number of columns it then had, so that the
// columns added later only append their empty cells to it.
//
// Adding a keyword column or a row before the header is a broken invariant (fatal error).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "QAXUnicodeString.h"

class QAXCatalogExportToCsvTable {
public:
  enum FixedColumn {
    ObjectPath,
    ObjectType,
    PointedEltPath,
    PartNumber,
    RevisionNumber,
    PointedEltType,
    FixedCount
  };
  using FixedCells = std::array<QAXUnicodeString, FixedCount>;
  using FixedViews = std::array<std::string_view, FixedCount>; // the same cells in UTF-8, no NUL

  // Empties the table: no header, no column.
  void Clear();
  // The six fixed columns with their names (row 1) and an empty row 2.
  void WriteHeader();
  bool HasHeader() const { return !_names.empty(); }
  int RowCount() const { return _names.empty() ? 0 : 2 + int(_rows.size()) + (_current ? 1 : 0); }

  // The column of the pair, made when new; answers its index among all columns.
  int AddKeywordColumn(const QAXUnicodeString& iName, const QAXUnicodeString& iMagnitude);
  // The index of the pair's column, or -1.
  int FindKeywordColumn(const QAXUnicodeString& iName, const QAXUnicodeString& iMagnitude) const;

  // A row of the six cells and "" in every keyword column.
  void AddRow(const FixedCells& iCells);
  void AddRow(const FixedViews& iCells);
  // A text as its cell holds it: its UTF-8 form up to a first NUL.
  static std::string CellText(const QAXUnicodeString& iText);
  // The same appended to ioText.
  static void AppendCellText(const QAXUnicodeString& iText, std::string& ioText);
  // Replaces the last cell of that column (the row just added).
  void SetLastCell(int iColumn, const QAXUnicodeString& iValue);
  // The same for a cell already in UTF-8 (holding no NUL).
  void SetLastCellText(int iColumn, std::string&& iText);
  // The last cell of that column emptied, for the caller to write in UTF-8 (no NUL); valid until
  // the table next changes.
  std::string& LastCell(int iColumn);

  // iRows more rows are coming, each about as long as the next one: room is made for them all when
  // that one is finished.
  void ExpectRows(std::size_t iRows) { _expected = iRows; }

  // The whole table as UTF-8 text; empty without header.
  std::string Text() const;
  // The same, taken out of the table (which is then cleared): the rows' text is not copied again.
  std::string TakeText();

private:
  static std::string Key(const QAXUnicodeString& iName, const QAXUnicodeString& iMagnitude);
  // The current row's text appended to _text.
  void FinishRow();
  // A row's cells as the text writes them, for iColumns columns.
  static void AppendRow(std::string& ioText, const std::vector<std::string>& iCells,
                        std::size_t iColumns);

  struct Row {
    std::size_t end;     // in _text, after its "\n"
    std::size_t columns; // the columns it was written with
  };

  std::vector<std::string> _names;      // header row 1, by column
  std::vector<std::string> _magnitudes; // header row 2
  std::unordered_map<std::string, int> _keywordColumns;
  std::string _text;      // the finished rows
  std::vector<Row> _rows; // the finished rows
  // The last row's cells, by column (kept between rows for their room); without one the last row
  // is header row 2.
  std::vector<std::string> _cells;
  bool _current = false;
  std::size_t _expected = 0; // rows announced by ExpectRows, for the next row finished
};
