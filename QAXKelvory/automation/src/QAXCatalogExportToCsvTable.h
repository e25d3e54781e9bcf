// The table of a CSV export, held column-major in memory and written as one text: two header rows
// (column names, then magnitude names), then one row per exported object. The six fixed columns
// come first; a keyword column is known by its (keyword name, magnitude name) pair, found through
// an index, and holds "" in every row written before it was added. Every cell is followed by ";"
// and every row by "\n"; nothing is quoted or escaped. Cells are kept as UTF-8.
//
// Adding a keyword column or a row before the header is a broken invariant (fatal error).
#pragma once

#include <array>
#include <string>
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
  using FixedTexts = std::array<std::string, FixedCount>; // the same cells in UTF-8, no NUL

  // Empties the table: no header, no column.
  void Clear();
  // The six fixed columns with their names (row 1) and an empty row 2.
  void WriteHeader();
  bool HasHeader() const { return !_columns.empty(); }
  int RowCount() const { return _columns.empty() ? 0 : int(_columns.front().size()); }

  // The column of the pair, made when new; answers its index among all columns.
  int AddKeywordColumn(const QAXUnicodeString& iName, const QAXUnicodeString& iMagnitude);
  // The index of the pair's column, or -1.
  int FindKeywordColumn(const QAXUnicodeString& iName, const QAXUnicodeString& iMagnitude) const;

  // A row of the six cells and "" in every keyword column.
  void AddRow(const FixedCells& iCells);
  void AddRow(FixedTexts&& iCells);
  // A text as its cell holds it: its UTF-8 form up to a first NUL.
  static std::string CellText(const QAXUnicodeString& iText);
  // Replaces the last cell of that column (the row just added).
  void SetLastCell(int iColumn, const QAXUnicodeString& iValue);
  // The same for a cell already in UTF-8 (holding no NUL).
  void SetLastCellText(int iColumn, std::string&& iText);

  // The whole table as UTF-8 text; empty without header.
  std::string Text() const;

private:
  static std::string Key(const QAXUnicodeString& iName, const QAXUnicodeString& iMagnitude);

  std::vector<std::vector<std::string>> _columns;
  std::unordered_map<std::string, int> _keywordColumns;
};
