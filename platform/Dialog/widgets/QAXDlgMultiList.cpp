/*
 * Keeps a table whose cells stay in stored rows while _order maps each shown line to its row.
 * Reads, writes and descriptions by line go through _order, and a sort rewrites only that map. The
 * selection and the contextual line are line numbers, not rows, so whatever moves lines must
 * adjust or clear them. Each column must hold _lineCount cells and _order must hold each row once;
 * ColumnAt, AddRows and ClearLines keep this true. A sort turns each cell into a number first, by
 * LeadingNumber or by the rank of its text, and then compares numbers only.
 */
#include "QAXDlgMultiList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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
  // Answers false past the end, so the scans below need no bounds check of their own.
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
  // A point needs a digit on at least one side: "5." and ".5" are numbers, a lone "." is not.
  if (i < units.size() && units[i] == u'.' && (hasDigits || digit(i + 1))) {
    ++i;
    while (digit(i))
      ++i;
    hasDigits = true;
  }
  if (!hasDigits)
    return std::nullopt;
  // The exponent is taken only when a digit follows it: "3e-05m" is read up to the m, while "3em"
  // stops after the 3.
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
  // Up to 64 characters are read from the stack, which spares an allocation per cell; a longer
  // number goes into text, which must live as long as the view on it.
  char buffer[64];
  char* chars = buffer;
  if (i - from > sizeof buffer) {
    text.resize(i - from);
    chars = text.data();
  }
  // Narrowing loses nothing, since the scan let through only digits, signs, a point and an
  // exponent letter.
  for (std::size_t k = from; k < i; ++k)
    chars[k - from] = static_cast<char>(units[k]);
  const std::string_view number(chars, i - from);
  double value = 0;
  const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
  if (read.ec == std::errc::result_out_of_range) {
    // Too small reads as zero, too large as infinity, with its sign.
    const bool tiny =
        number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
    const double magnitude = tiny ? 0.0 : HUGE_VAL;
    return number[0] == '-' ? -magnitude : magnitude;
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

// Also makes the columns missing before iColumn, each with _lineCount empty cells: asking for
// column 3 of a one-column list makes 1, 2 and 3. Callers rule out negative numbers. The reference
// holds only until _columns is resized again.
QAXDlgMultiList::Column& QAXDlgMultiList::ColumnAt(int iColumn) {
  if (iColumn >= GetColumnCount())
    _columns.resize(iColumn + 1, Column{{}, std::vector<QAXUnicodeString>(_lineCount)});
  return _columns[iColumn];
}

void QAXDlgMultiList::SetColumnTitles(int iCount, const QAXUnicodeString* iTitles) {
  if (iCount < 0)
    return;
  // Columns that remain keep their cells, sort method, width and visibility; only the title is
  // replaced, by an empty one when iTitles is null.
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
  // AddRows resizes the cells inside the columns, not _columns itself, so the reference to column
  // stays valid. The new lines go to the end, so no selected line has to move.
  if (iCount > _lineCount)
    AddRows(iCount - _lineCount, _lineCount);
  for (int l = 0; l < _lineCount; ++l)
    column.cells[_order[l]] = l < iCount && iTexts ? iTexts[l] : QAXUnicodeString();
}

void QAXDlgMultiList::AppendLines(int iCount) {
  InsertLines(_lineCount, iCount);
}

void QAXDlgMultiList::InsertLines(int iAt, int iCount) {
  if (iCount <= 0)
    return;
  const int at = std::clamp(iAt, 0, _lineCount);
  AddRows(iCount, at);
  // Lines from the insertion point on move down: 2 lines inserted at 1 turn a selection of 0 and 3
  // into 0 and 5, still ascending. A contextual line of -1 is below any insertion point and stays.
  for (int& line : _selected)
    if (line >= at)
      line += iCount;
  if (_contextual >= at)
    _contextual += iCount;
}

// The columns keep their titles and settings, and the last sorted column and its direction are
// kept too; ResetSortOrder clears those.
void QAXDlgMultiList::ClearLines() {
  for (Column& c : _columns)
    c.cells.clear();
  _order.clear();
  _lineCount = 0;
  _selected.clear();
  _contextual = -1;
  _firstVisible = 0;
}

QAXUnicodeString QAXDlgMultiList::GetCell(int iLine, int iColumn) const {
  if (iLine < 0 || iLine >= _lineCount || iColumn < 0 || iColumn >= GetColumnCount())
    return QAXUnicodeString();
  return _columns[iColumn].cells[_order[iLine]];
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

// Drops lines out of range, then sorts and removes duplicates: 3, 1, 3, 9 on a list of 5 lines
// selects 1 and 3.
void QAXDlgMultiList::SetSelectedLines(const std::vector<int>& iLines) {
  _selected.clear();
  for (int line : iLines)
    if (line >= 0 && line < _lineCount)
      _selected.push_back(line);
  std::sort(_selected.begin(), _selected.end());
  _selected.erase(std::unique(_selected.begin(), _selected.end()), _selected.end());
}

// A column out of range reports QAXDlgListNoSort and so is not sortable; SortColumn relies on this
// before it indexes _columns.
int QAXDlgMultiList::IsColumnSortable(int iColumn) const {
  return GetColumnSortMethod(iColumn) != QAXDlgListNoSort ? 1 : 0;
}

void QAXDlgMultiList::AddRows(int iCount, int iAt) {
  // New rows are stored after the others and shown from line iAt.
  const int first = _lineCount;
  _lineCount += iCount;
  for (Column& c : _columns)
    c.cells.resize(_lineCount);
  std::vector<int> rows(iCount);
  for (int i = 0; i < iCount; ++i)
    rows[i] = first + i;
  _order.insert(_order.begin() + iAt, rows.begin(), rows.end());
}

void QAXDlgMultiList::SortColumn(int iColumn) {
  if (!IsColumnSortable(iColumn))
    return;
  // Must be worked out before _sortedColumn is overwritten, since it compares with the column of
  // the previous sort.
  _descending = iColumn == _sortedColumn ? !_descending : false;
  _sortedColumn = iColumn;
  const Column& column = _columns[iColumn];
  const bool descending = _descending;
  // The selection by stored rows, found again after the lines moved.
  std::vector<int> selectedRows;
  selectedRows.reserve(_selected.size());
  for (int line : _selected)
    selectedRows.push_back(_order[line]);
  // Lines are sorted in place by (key, line): the line number keeps equal keys in their order, as
  // a stable sort would, without its buffer. The new order then reads the rows of those lines.
  struct Keyed {
    double key;
    int line;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(_lineCount);
  std::vector<int> unkeyed; // lines without a number, kept last in their order
  // Keys are read row by row, in the order the cells are stored.
  std::vector<double> keyOfRow(_lineCount);
  if (column.sortMethod == QAXDlgListSortNumeric) {
    for (int r = 0; r < _lineCount; ++r) {
      const std::optional<double> key = LeadingNumber(column.cells[r]);
      keyOfRow[r] = key ? *key : std::numeric_limits<double>::quiet_NaN(); // NaN: no number
    }
  } else {
    // Each distinct text gets its rank once, so that the sort compares numbers only.
    std::unordered_map<std::u16string_view, int> idOf;
    // The ids and views refer to the text of the cells, which nothing changes during the sort.
    std::vector<std::u16string_view> distinct;
    std::vector<int> idOfRow(_lineCount);
    for (int r = 0; r < _lineCount; ++r) {
      const std::u16string_view text = column.cells[r].Units();
      auto [found, added] = idOf.emplace(text, static_cast<int>(distinct.size()));
      if (added)
        distinct.push_back(text);
      idOfRow[r] = found->second;
    }
    // Ids follow first appearance, ranks follow text order. Cells b, a, b get ids 0, 1, 0; byText
    // becomes 1, 0, so b ranks 1 and a ranks 0, and the row keys are 1, 0, 1.
    std::vector<int> byText(distinct.size());
    for (size_t i = 0; i < byText.size(); ++i)
      byText[i] = static_cast<int>(i);
    std::sort(byText.begin(), byText.end(),
              [&](int a, int b) { return distinct[a] < distinct[b]; });
    std::vector<int> rankOfId(distinct.size());
    for (size_t r = 0; r < byText.size(); ++r)
      rankOfId[byText[r]] = static_cast<int>(r);
    for (int r = 0; r < _lineCount; ++r)
      keyOfRow[r] = rankOfId[idOfRow[r]];
  }
  for (int l = 0; l < _lineCount; ++l) {
    const double key = keyOfRow[_order[l]];
    // NaN has to stay out of the sorted lines, because it would break the strict ordering
    // std::sort requires. Keeping these lines apart also leaves them last in a descending sort.
    if (std::isnan(key))
      unkeyed.push_back(l);
    else
      keyed.push_back({key, l});
  }
  // Only the key comparison turns round when descending; equal keys keep their earlier line order
  // in both directions.
  std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    if (a.key != b.key)
      return descending ? b.key < a.key : a.key < b.key;
    return a.line < b.line;
  });
  // A copy is needed because _order is overwritten while the old rows are still being read. With
  // the old order 2, 0, 1 and lines sorted as 1, 2, 0, the new order is 0, 1, 2.
  const std::vector<int> previous = _order;
  int at = 0;
  for (const Keyed& k : keyed)
    _order[at++] = previous[k.line];
  for (int line : unkeyed)
    _order[at++] = previous[line];
  if (!selectedRows.empty()) {
    // The inverse of _order, built once, finds the new line of each selected row without a search.
    std::vector<int> lineOfRow(_lineCount);
    for (int l = 0; l < _lineCount; ++l)
      lineOfRow[_order[l]] = l;
    for (size_t i = 0; i < selectedRows.size(); ++i)
      _selected[i] = lineOfRow[selectedRows[i]];
    // The moved lines may come out in any order, and _selected must stay ascending.
    std::sort(_selected.begin(), _selected.end());
  }
  // Unlike the selection, the contextual line is not followed to its new place.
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

// The sort methods are listed for each column, with -1 for one that cannot be sorted, while hidden
// columns and the contextual line appear only when there are some.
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

// Rows come out in the order shown, one text per line, and include the cells of hidden columns.
void QAXDlgMultiList::DescribeRows(std::vector<std::string>& oLines) const {
  for (int l = 0; l < _lineCount; ++l) {
    std::string row = "|";
    for (const Column& c : _columns)
      row += " " + QAXDlgSnapshot::Quote(c.cells[_order[l]].ToUTF8()) + " |";
    oLines.push_back(row);
  }
}

int QAXDlgMultiList::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgMultiList") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
