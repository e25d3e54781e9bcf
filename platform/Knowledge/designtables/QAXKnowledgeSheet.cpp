/*
 * Holds the grid of texts read from a sheet file and answers lookups on it, with rows and columns
 * counted from 1 and row 1 as the names. The constructor makes the rows equally wide, which the
 * direct indexing elsewhere relies on. Searches use a column's index when one was built and scan
 * the rows otherwise, with the same result.
 */
#include "QAXKnowledgeSheet.h"

#include "QAXKnowledgeNumberText.h"

namespace qax::knowledge {

namespace {
// GetCell returns a reference, so the empty text must outlive the call.
const QAXUnicodeString& Empty() {
  static const QAXUnicodeString empty;
  return empty;
}
const std::vector<QAXUnicodeString>& NoNames() {
  static const std::vector<QAXUnicodeString> none;
  return none;
}
} // namespace

Sheet::Sheet(std::vector<std::vector<QAXUnicodeString>> iRows) : _rows(std::move(iRows)) {
  if (_rows.empty())
    return;
  // The names row sets the width: with 3 names, a row of 2 cells gains an empty third and a row of
  // 4 loses its last.
  const std::size_t width = _rows[0].size();
  for (auto& row : _rows)
    row.resize(width);
}

const QAXUnicodeString& Sheet::GetCell(int iRow, int iColumn) const {
  if (iRow < 1 || iRow > GetRowCount() || iColumn < 1 || iColumn > GetColumnCount())
    return Empty();
  return _rows[iRow - 1][iColumn - 1];
}

const std::vector<QAXUnicodeString>& Sheet::GetColumnNames() const {
  return _rows.empty() ? NoNames() : _rows[0];
}

int Sheet::FindColumn(const QAXUnicodeString& iName) const {
  const auto& names = GetColumnNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == iName)
      return (int)i + 1;
  return 0;
}

void Sheet::IndexColumn(int iColumn) {
  if (iColumn < 1 || iColumn > GetColumnCount())
    return;
  // The rows never change once read: a column is indexed once.
  if (_indexes.count(iColumn))
    return;
  auto& index = _indexes[iColumn];
  // Going upwards lets the lowest row overwrite later ones: a text in rows 3 and 5 is stored as 5,
  // then 3, as the scan in FindRow would find it.
  for (int r = GetRowCount(); r >= 2; --r)
    index[_rows[r - 1][iColumn - 1]] = r; // first wins
}

int Sheet::FindRow(int iColumn, const QAXUnicodeString& iText) const {
  if (iColumn < 1 || iColumn > GetColumnCount())
    return 0;
  if (auto it = _indexes.find(iColumn); it != _indexes.end()) {
    auto found = it->second.find(iText);
    return found == it->second.end() ? 0 : found->second;
  }
  for (int r = 2; r <= GetRowCount(); ++r)
    if (_rows[r - 1][iColumn - 1] == iText)
      return r;
  return 0;
}

std::optional<Type> Sheet::GetColumnType(int iColumn) const {
  if (iColumn < 1 || iColumn > GetColumnCount() || GetRowCount() < 2)
    return std::nullopt;
  // Each type stays a candidate until a cell refuses it. Integer is tested first at the end, so
  // cells that read both as integers and as reals give Integer.
  bool integers = true, numbers = true, booleans = true;
  for (int r = 2; r <= GetRowCount(); ++r) {
    const QAXUnicodeString& cell = _rows[r - 1][iColumn - 1];
    int i = 0;
    double d = 0;
    if (integers && !NumberText::ReadInteger(cell.Units(), i))
      integers = false;
    if (numbers && !NumberText::ReadReal(cell.Units(), d))
      numbers = false;
    if (booleans && cell.Compare("true") == 0 && cell.Compare("false") == 0)
      booleans = false;
    if (!integers && !numbers && !booleans)
      break;
  }
  if (integers)
    return Type::Integer();
  if (numbers)
    return Type::Real();
  if (booleans)
    return Type::Boolean();
  return Type::String();
}

QAXUnicodeString Sheet::DescribeDuplicateColumnNames() const {
  const auto& names = GetColumnNames();
  std::unordered_map<QAXUnicodeString, int> seen;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // emplace keeps the earlier entry: names A, B, A report columns 1 and 3. Only the first repeat
    // is described; an empty text means none.
    auto [it, added] = seen.emplace(names[i], (int)i + 1);
    if (!added)
      return QAXUnicodeString("column name \"") + names[i] +
             QAXUnicodeString("\" appears more than once (columns ") +
             NumberText::FormatInteger(it->second) + QAXUnicodeString(" and ") +
             NumberText::FormatInteger((int)i + 1) + QAXUnicodeString(")");
  }
  return QAXUnicodeString();
}

} // namespace qax::knowledge
