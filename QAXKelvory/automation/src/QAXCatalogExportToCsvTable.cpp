#include "QAXCatalogExportToCsvTable.h"

#include <algorithm>
#include <cstring>

#include "QAXSysAssert.h"

namespace {

const char* const kFixedNames[QAXCatalogExportToCsvTable::FixedCount] = {
    "ObjectPath", "ObjectType", "PointedEltPath", "PartNumber", "RevisionNumber", "PointedEltType"};

} // namespace

// The text's UTF-8 form as ToUTF8 gives it (up to a first NUL), made straight into the cell
// instead of through the text's own copy of it.
std::string QAXCatalogExportToCsvTable::CellText(const QAXUnicodeString& iText) {
  std::string text;
  AppendCellText(iText, text);
  return text;
}

void QAXCatalogExportToCsvTable::AppendCellText(const QAXUnicodeString& iText,
                                                std::string& ioText) {
  const std::u16string& units = iText.Units();
  // An ASCII start is its own UTF-8; the rest, from the first other unit, is converted whole.
  std::size_t ascii = 0;
  while (ascii < units.size() && units[ascii] < 0x80 && units[ascii] != 0)
    ++ascii;
  const std::size_t at = ioText.size();
  ioText.resize(at + ascii);
  for (std::size_t i = 0; i < ascii; ++i)
    ioText[at + i] = char(units[i]);
  if (ascii == units.size() || units[ascii] == 0)
    return;
  std::string rest;
  qax::text::ToUTF8(units.substr(ascii), rest);
  ioText.append(rest, 0, rest.find('\0'));
}

void QAXCatalogExportToCsvTable::Clear() {
  _expected = 0;
  _names.clear();
  _magnitudes.clear();
  _keywordColumns.clear();
  _text.clear();
  _rows.clear();
  _cells.clear();
  _current = false;
}

void QAXCatalogExportToCsvTable::WriteHeader() {
  Clear();
  for (int i = 0; i < FixedCount; ++i) {
    _names.emplace_back(kFixedNames[i]);
    _magnitudes.emplace_back();
  }
}

// The name's length first, so that no two pairs share a key.
std::string QAXCatalogExportToCsvTable::Key(const QAXUnicodeString& iName,
                                            const QAXUnicodeString& iMagnitude) {
  std::string name = iName.ToUTF8();
  return std::to_string(name.size()) + ":" + name + iMagnitude.ToUTF8();
}

int QAXCatalogExportToCsvTable::FindKeywordColumn(const QAXUnicodeString& iName,
                                                  const QAXUnicodeString& iMagnitude) const {
  auto found = _keywordColumns.find(Key(iName, iMagnitude));
  return found == _keywordColumns.end() ? -1 : found->second;
}

int QAXCatalogExportToCsvTable::AddKeywordColumn(const QAXUnicodeString& iName,
                                                 const QAXUnicodeString& iMagnitude) {
  if (!HasHeader())
    QAXFatalError("AssertionFailed:_ObjectPath", __FILE__, __LINE__);
  auto [it, added] = _keywordColumns.try_emplace(Key(iName, iMagnitude), int(_names.size()));
  if (!added)
    return it->second;
  _names.push_back(iName.ToUTF8());
  _magnitudes.push_back(iMagnitude.ToUTF8());
  if (_current)
    _cells.resize(_names.size());
  return it->second;
}

void QAXCatalogExportToCsvTable::AddRow(const FixedCells& iCells) {
  std::array<std::string, FixedCount> texts;
  FixedViews views;
  for (int i = 0; i < FixedCount; ++i) {
    texts[i] = CellText(iCells[i]);
    views[i] = texts[i];
  }
  AddRow(views);
}

void QAXCatalogExportToCsvTable::AddRow(const FixedViews& iCells) {
  if (!HasHeader())
    QAXFatalError("AssertionFailed:_ObjectPath", __FILE__, __LINE__);
  if (_current)
    FinishRow();
  _cells.resize(_names.size());
  // Assigned into the cells' own room: a row makes no string of its own.
  for (int i = 0; i < FixedCount; ++i)
    _cells[i].assign(iCells[i]);
  for (std::size_t i = FixedCount; i < _cells.size(); ++i)
    _cells[i].clear();
  _current = true;
}

std::string& QAXCatalogExportToCsvTable::LastCell(int iColumn) {
  if (iColumn < 0 || iColumn >= int(_names.size()))
    QAXFatalError("AssertionFailed:_CsvArray!=NULL", __FILE__, __LINE__);
  std::string& cell = _current ? _cells[iColumn] : _magnitudes[iColumn];
  cell.clear();
  return cell;
}

void QAXCatalogExportToCsvTable::SetLastCell(int iColumn, const QAXUnicodeString& iValue) {
  AppendCellText(iValue, LastCell(iColumn));
}

void QAXCatalogExportToCsvTable::SetLastCellText(int iColumn, std::string&& iText) {
  LastCell(iColumn) = std::move(iText);
}

void QAXCatalogExportToCsvTable::AppendRow(std::string& ioText,
                                           const std::vector<std::string>& iCells,
                                           std::size_t iColumns) {
  // Sized once and copied in place: the row is most of what an export writes.
  const std::size_t columns = std::max(iColumns, iCells.size());
  std::size_t size = columns + 1;
  for (const std::string& cell : iCells)
    size += cell.size();
  const std::size_t at = ioText.size();
  ioText.resize(at + size);
  char* out = ioText.data() + at;
  for (const std::string& cell : iCells) {
    std::memcpy(out, cell.data(), cell.size());
    out += cell.size();
    *out++ = ';';
  }
  for (std::size_t i = iCells.size(); i < columns; ++i)
    *out++ = ';';
  *out = '\n';
}

void QAXCatalogExportToCsvTable::FinishRow() {
  const std::size_t start = _text.size();
  AppendRow(_text, _cells, _cells.size());
  _rows.push_back({_text.size(), _cells.size()});
  if (_expected > 0) {
    // One allocation for the rows announced instead of the string's doublings and their copies.
    const std::size_t row = _text.size() - start;
    _text.reserve(_text.size() + row * _expected + row / 2 * _expected / 8);
    _rows.reserve(_rows.size() + _expected);
    _expected = 0;
  }
}

std::string QAXCatalogExportToCsvTable::Text() const {
  std::string text;
  if (!HasHeader())
    return text;
  const std::size_t columns = _names.size();
  std::size_t size = _text.size() + 2 * columns + 2;
  for (const std::string& name : _names)
    size += name.size();
  for (const std::string& magnitude : _magnitudes)
    size += magnitude.size();
  for (const Row& row : _rows)
    size += columns - row.columns;
  for (const std::string& cell : _cells)
    size += cell.size() + 1;
  text.reserve(size + 1);
  AppendRow(text, _names, columns);
  AppendRow(text, _magnitudes, columns);
  // Rows written with every column go as they are, in runs; the others get the empty cells of
  // the columns added after them.
  std::size_t start = 0;
  std::size_t copied = 0;
  for (const Row& row : _rows) {
    if (row.columns != columns) {
      text.append(_text, copied, row.end - 1 - copied);
      text.append(columns - row.columns, ';');
      text += '\n';
      copied = row.end;
    }
    start = row.end;
  }
  text.append(_text, copied, start - copied);
  if (_current)
    AppendRow(text, _cells, columns);
  return text;
}

std::string QAXCatalogExportToCsvTable::TakeText() {
  if (!HasHeader())
    return std::string();
  const std::size_t columns = _names.size();
  bool padded = false;
  for (const Row& row : _rows)
    padded = padded || row.columns != columns;
  if (padded) {
    std::string text = Text();
    Clear();
    return text;
  }
  if (_current) {
    FinishRow();
    _current = false;
  }
  // Every row has every column: the header goes in front of the rows' own text.
  std::string header;
  AppendRow(header, _names, columns);
  AppendRow(header, _magnitudes, columns);
  _text.insert(0, header);
  std::string text = std::move(_text);
  Clear();
  return text;
}
