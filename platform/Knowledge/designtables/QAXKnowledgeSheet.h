// A design-table sheet: a rectangular grid of texts whose row 1 holds the column names and whose
// rows 2..GetRowCount() are the configurations (configuration n is row n + 1). Rows and columns
// count from 1. A sheet may hold a column name twice; lookups by name then take the first.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "QAXKnowledgeType.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class Sheet {
public:
  Sheet() = default;
  // iRows[0] are the names; every row is cut or padded with "" to the length of the first.
  explicit Sheet(std::vector<std::vector<QAXUnicodeString>> iRows);

  int GetRowCount() const { return (int)_rows.size(); } // the names row included
  int GetColumnCount() const { return _rows.empty() ? 0 : (int)_rows[0].size(); }
  // The text of a cell; "" out of range.
  const QAXUnicodeString& GetCell(int iRow, int iColumn) const;
  // Row 1, columns 1..n in order.
  const std::vector<QAXUnicodeString>& GetColumnNames() const;
  // The first column of that name, 0 when none.
  int FindColumn(const QAXUnicodeString& iName) const;

  // Builds a lookup of the column's texts for FindRow; a column out of range is ignored.
  void IndexColumn(int iColumn);
  // The first row >= 2 whose cell in iColumn equals iText exactly; 0 when none.
  int FindRow(int iColumn, const QAXUnicodeString& iText) const;

  // The type the texts of rows 2..n read as: IntegerType when all are integers, RealType when
  // all are numbers, BooleanType when all are "true"/"false" (any case), StringType otherwise;
  // none without configuration rows or for a column out of range.
  std::optional<Type> GetColumnType(int iColumn) const;

  // "" when every column name is unique; else a text naming the first name given twice and its
  // two columns.
  QAXUnicodeString DescribeDuplicateColumnNames() const;

private:
  std::vector<std::vector<QAXUnicodeString>> _rows;
  std::unordered_map<int, std::unordered_map<QAXUnicodeString, int>> _indexes;
};

} // namespace qax::knowledge
