#include "QAXDlgMultiList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "QAXDlgDelivery.h"
#include "QAXDlgNotification.h"
#include "QAXDlgSnapshot.h"

namespace {

// The cell's leading number ("12.5 mm" reads 12.5, "-3e-05m" -3e-05), after leading blanks: an
// optional sign, digits with an optional fraction (or a fraction alone), an optional exponent.
// Words that a C reader would take for numbers ("inf", "nan", hexadecimal) are not numbers here.
std::optional<double> LeadingNumber(const QAXUnicodeString& iCell) {
  const std::u16string& units = iCell.Units();
  std::size_t at = 0;
  while (at < units.size() && (units[at] == u' ' || units[at] == u'\t'))
    ++at;
  auto digit = [&](std::size_t i) {
    return i < units.size() && units[i] >= u'0' && units[i] <= u'9';
  };
  std::string text;
  std::size_t i = at;
  if (i < units.size() && (units[i] == u'+' || units[i] == u'-'))
    ++i;
  const std::size_t integral = i;
  while (digit(i))
    ++i;
  bool hasDigits = i > integral;
  if (i < units.size() && units[i] == u'.' && (hasDigits || digit(i + 1))) {
    ++i;
    while (digit(i))
      ++i;
    hasDigits = true;
  }
  if (!hasDigits)
    return std::nullopt;
  if (i < units.size() && (units[i] == u'e' || units[i] == u'E')) {
    std::size_t e = i + 1;
    if (e < units.size() && (units[e] == u'+' || units[e] == u'-'))
      ++e;
    if (digit(e)) {
      while (digit(e))
        ++e;
      i = e;
    }
  }
  // Read without the locale, and without a plus sign, which from_chars refuses.
  const std::size_t from = units[at] == u'+' ? at + 1 : at;
  text.reserve(i - from);
  for (std::size_t k = from; k < i; ++k)
    text.push_back(static_cast<char>(units[k]));
  double value = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  if (read.ec == std::errc::result_out_of_range) {
    // Too small reads as zero, too large as infinity, with its sign.
    const bool tiny = text.find("e-") != std::string::npos || text.find("E-") != std::string::npos;
    const double magnitude = tiny ? 0.0 : HUGE_VAL;
    return text[0] == '-' ? -magnitude : magnitude;
  }
  if (read.ec != std::errc() || std::isnan(value))
    return std::nullopt;
  return value;
}

std::string Numbers(const std::vector<int>& iValues) {
  std::string text = "[";
  for (size_t i = 0; i < iValues.size(); ++i)
    text += (i ? "," : "") + std::to_string(iValues[i]);
  return text + "]";
}

} // namespace

QAXDlgMultiList::QAXDlgMultiList(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgMultiList::~QAXDlgMultiList() = default;

QAXDlgMultiList::Column& QAXDlgMultiList::ColumnAt(int iColumn) {
  if (iColumn >= GetColumnCount())
    _columns.resize(iColumn + 1, Column{{}, std::vector<QAXUnicodeString>(_lineCount)});
  return _columns[iColumn];
}

void QAXDlgMultiList::SetColumnTitles(int iCount, const QAXUnicodeString* iTitles) {
  if (iCount < 0)
    return;
  _columns.resize(iCount, Column{{}, std::vector<QAXUnicodeString>(_lineCount)});
  for (int c = 0; c < iCount; ++c)
    _columns[c].title = iTitles ? iTitles[c] : QAXUnicodeString();
}

QAXUnicodeString QAXDlgMultiList::GetColumnTitle(int iColumn) const {
  return iColumn >= 0 && iColumn < GetColumnCount() ? _columns[iColumn].title : QAXUnicodeString();
}

void QAXDlgMultiList::SetColumnTextWidth(int iColumn, int iChars) {
  if (iColumn >= 0)
    ColumnAt(iColumn).textWidth = iChars;
}

void QAXDlgMultiList::SetColumnVisibility(int iColumn, int iVisibility) {
  if (iColumn >= 0)
    ColumnAt(iColumn).visibility = iVisibility == QAXDlgHide ? QAXDlgHide : QAXDlgShow;
}

int QAXDlgMultiList::GetColumnVisibility(int iColumn) const {
  return iColumn >= 0 && iColumn < GetColumnCount() ? _columns[iColumn].visibility : QAXDlgShow;
}

void QAXDlgMultiList::SetColumnSortMethod(int iColumn, int iMethod) {
  if (iColumn >= 0)
    ColumnAt(iColumn).sortMethod = iMethod;
}

int QAXDlgMultiList::GetColumnSortMethod(int iColumn) const {
  return iColumn >= 0 && iColumn < GetColumnCount() ? _columns[iColumn].sortMethod
                                                    : QAXDlgListNoSort;
}

void QAXDlgMultiList::SetColumnItems(int iColumn, int iCount, const QAXUnicodeString* iTexts) {
  if (iColumn < 0 || iCount < 0)
    return;
  Column& column = ColumnAt(iColumn);
  if (iCount > _lineCount) {
    _lineCount = iCount;
    for (Column& c : _columns)
      c.cells.resize(_lineCount);
  }
  for (int l = 0; l < _lineCount; ++l)
    column.cells[l] = l < iCount && iTexts ? iTexts[l] : QAXUnicodeString();
}

void QAXDlgMultiList::AppendLines(int iCount) {
  InsertLines(_lineCount, iCount);
}

void QAXDlgMultiList::InsertLines(int iAt, int iCount) {
  if (iCount <= 0)
    return;
  const int at = std::clamp(iAt, 0, _lineCount);
  for (Column& c : _columns)
    c.cells.insert(c.cells.begin() + at, iCount, QAXUnicodeString());
  _lineCount += iCount;
  for (int& line : _selected)
    if (line >= at)
      line += iCount;
  if (_contextual >= at)
    _contextual += iCount;
}

void QAXDlgMultiList::ClearLines() {
  for (Column& c : _columns)
    c.cells.clear();
  _lineCount = 0;
  _selected.clear();
  _contextual = -1;
  _firstVisible = 0;
}

QAXUnicodeString QAXDlgMultiList::GetCell(int iLine, int iColumn) const {
  if (iLine < 0 || iLine >= _lineCount || iColumn < 0 || iColumn >= GetColumnCount())
    return QAXUnicodeString();
  return _columns[iColumn].cells[iLine];
}

void QAXDlgMultiList::GetSelectedLines(int* oLines) const {
  if (oLines)
    std::copy(_selected.begin(), _selected.end(), oLines);
}

void QAXDlgMultiList::SetSelectedLine(int iLine, int iNotify) {
  if (iLine < 0 || iLine >= _lineCount)
    return;
  _selected.assign(1, iLine);
  if (iNotify)
    QAXDlgDelivery::Queue(this, GetListSelectNotification());
}

void QAXDlgMultiList::SetSelectedLines(const std::vector<int>& iLines) {
  _selected.clear();
  for (int line : iLines)
    if (line >= 0 && line < _lineCount)
      _selected.push_back(line);
  std::sort(_selected.begin(), _selected.end());
  _selected.erase(std::unique(_selected.begin(), _selected.end()), _selected.end());
}

int QAXDlgMultiList::IsColumnSortable(int iColumn) const {
  return GetColumnSortMethod(iColumn) != QAXDlgListNoSort ? 1 : 0;
}

void QAXDlgMultiList::SortColumn(int iColumn) {
  if (!IsColumnSortable(iColumn))
    return;
  _descending = iColumn == _sortedColumn ? !_descending : false;
  _sortedColumn = iColumn;
  const Column& column = _columns[iColumn];
  std::vector<int> order(_lineCount);
  for (int l = 0; l < _lineCount; ++l)
    order[l] = l;
  const bool descending = _descending;
  if (column.sortMethod == QAXDlgListSortNumeric) {
    std::vector<std::optional<double>> keys(_lineCount);
    for (int l = 0; l < _lineCount; ++l)
      keys[l] = LeadingNumber(column.cells[l]);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      if (!keys[a] || !keys[b])
        return keys[a] && !keys[b]; // cells without a number last, either way
      return descending ? *keys[b] < *keys[a] : *keys[a] < *keys[b];
    });
  } else {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return descending ? column.cells[b] < column.cells[a] : column.cells[a] < column.cells[b];
    });
  }
  Reorder(order);
}

void QAXDlgMultiList::Reorder(const std::vector<int>& iOrder) {
  std::vector<int> newIndex(_lineCount);
  for (int l = 0; l < _lineCount; ++l)
    newIndex[iOrder[l]] = l;
  for (Column& c : _columns) {
    std::vector<QAXUnicodeString> cells(_lineCount);
    for (int l = 0; l < _lineCount; ++l)
      cells[l] = std::move(c.cells[iOrder[l]]);
    c.cells.swap(cells);
  }
  for (int& line : _selected)
    line = newIndex[line];
  std::sort(_selected.begin(), _selected.end());
  _contextual = -1;
}

QAXNotification* QAXDlgMultiList::GetListSelectNotification() {
  return NotificationOfKind(QAXDlgNotification::ListSelect);
}
QAXNotification* QAXDlgMultiList::GetListActivateNotification() {
  return NotificationOfKind(QAXDlgNotification::ListActivate);
}
QAXNotification* QAXDlgMultiList::GetListColumnActivateNotification() {
  return NotificationOfKind(QAXDlgNotification::ListColumnActivate);
}
QAXNotification* QAXDlgMultiList::GetListResizeNotification() {
  return NotificationOfKind(QAXDlgNotification::ListResize);
}

void QAXDlgMultiList::DescribeContents(std::string& ioLine) const {
  std::vector<int> hidden, sort;
  ioLine += " columns=[";
  for (int c = 0; c < GetColumnCount(); ++c) {
    ioLine += (c ? "," : "") + QAXDlgSnapshot::Quote(_columns[c].title.ToUTF8());
    if (_columns[c].visibility == QAXDlgHide)
      hidden.push_back(c);
    sort.push_back(_columns[c].sortMethod);
  }
  ioLine += "]";
  if (!hidden.empty())
    ioLine += " hidden=" + Numbers(hidden);
  ioLine += " sort=" + Numbers(sort);
  ioLine += " visibleLines=" + std::to_string(_visibleLines);
  ioLine += " first=" + std::to_string(_firstVisible);
  ioLine += " selected=" + Numbers(_selected);
  if (_contextual >= 0)
    ioLine += " contextual=" + std::to_string(_contextual);
}

void QAXDlgMultiList::DescribeRows(std::vector<std::string>& oLines) const {
  for (int l = 0; l < _lineCount; ++l) {
    std::string row = "|";
    for (const Column& c : _columns)
      row += " " + QAXDlgSnapshot::Quote(c.cells[l].ToUTF8()) + " |";
    oLines.push_back(row);
  }
}

int QAXDlgMultiList::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgMultiList") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
