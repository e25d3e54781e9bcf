#include "QAXCatalogExportToCsvTable.h"

#include "QAXSysAssert.h"

namespace {

const char* const kFixedNames[QAXCatalogExportToCsvTable::FixedCount] = {
    "ObjectPath", "ObjectType", "PointedEltPath", "PartNumber", "RevisionNumber", "PointedEltType"};

} // namespace

// The text's UTF-8 form as ToUTF8 gives it (up to a first NUL), made straight into the cell
// instead of through the text's own copy of it.
std::string QAXCatalogExportToCsvTable::CellText(const QAXUnicodeString& iText) {
  std::string text;
  qax::text::ToUTF8(iText.Units(), text);
  if (const std::size_t end = text.find('\0'); end != std::string::npos)
    text.resize(end);
  return text;
}

void QAXCatalogExportToCsvTable::Clear() {
  _columns.clear();
  _keywordColumns.clear();
}

void QAXCatalogExportToCsvTable::WriteHeader() {
  Clear();
  _columns.resize(FixedCount);
  for (int i = 0; i < FixedCount; ++i) {
    _columns[i].push_back(kFixedNames[i]);
    _columns[i].emplace_back();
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
  auto [it, added] = _keywordColumns.try_emplace(Key(iName, iMagnitude), int(_columns.size()));
  if (!added)
    return it->second;
  std::vector<std::string>& column = _columns.emplace_back();
  column.reserve(_columns.front().capacity());
  column.push_back(iName.ToUTF8());
  column.push_back(iMagnitude.ToUTF8());
  column.resize(_columns.front().size());
  return it->second;
}

void QAXCatalogExportToCsvTable::AddRow(const FixedCells& iCells) {
  FixedTexts texts;
  for (int i = 0; i < FixedCount; ++i)
    texts[i] = CellText(iCells[i]);
  AddRow(std::move(texts));
}

void QAXCatalogExportToCsvTable::AddRow(FixedTexts&& iCells) {
  if (!HasHeader())
    QAXFatalError("AssertionFailed:_ObjectPath", __FILE__, __LINE__);
  for (int i = 0; i < FixedCount; ++i)
    _columns[i].push_back(std::move(iCells[i]));
  for (std::size_t i = FixedCount; i < _columns.size(); ++i)
    _columns[i].emplace_back();
}

void QAXCatalogExportToCsvTable::SetLastCell(int iColumn, const QAXUnicodeString& iValue) {
  if (iColumn < 0 || iColumn >= int(_columns.size()) || _columns[iColumn].empty())
    QAXFatalError("AssertionFailed:_CsvArray!=NULL", __FILE__, __LINE__);
  _columns[iColumn].back() = CellText(iValue);
}

void QAXCatalogExportToCsvTable::SetLastCellText(int iColumn, std::string&& iText) {
  if (iColumn < 0 || iColumn >= int(_columns.size()) || _columns[iColumn].empty())
    QAXFatalError("AssertionFailed:_CsvArray!=NULL", __FILE__, __LINE__);
  _columns[iColumn].back() = std::move(iText);
}

std::string QAXCatalogExportToCsvTable::Text() const {
  std::string text;
  const int rows = RowCount();
  std::size_t size = 0;
  for (const std::vector<std::string>& column : _columns) {
    if (int(column.size()) != rows)
      QAXSysCheckFailure("ExpressionCheck:FALSE", __FILE__, __LINE__);
    for (const std::string& cell : column)
      size += cell.size() + 1;
  }
  text.reserve(size + std::size_t(rows));
  for (int row = 0; row < rows; ++row) {
    for (const std::vector<std::string>& column : _columns) {
      if (row < int(column.size()))
        text += column[row];
      text += ';';
    }
    text += '\n';
  }
  return text;
}
