/*
 * Turns delimited text into a Sheet. ReadFile checks the path, loads the whole file and hands it
 * to ReadText, which cuts it into lines, has SplitLine cut each line into fields, evens the rows
 * to one width and transposes them when asked. The output sheet is assigned only once nothing can
 * fail any more. A message may come with success too, so the return value alone tells whether a
 * sheet was read.
 */
#include "QAXKnowledgeSheetReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "QAXKnowledgeNumberText.h"

namespace qax::knowledge {

namespace {
using Row = std::vector<QAXUnicodeString>;

// A line of tabs alone counts as blank even when the tab is the separator, whereas ";;" is a row
// of three empty cells.
bool IsBlankLine(std::string_view iLine) {
  return iLine.find_first_not_of(" \t") == std::string_view::npos;
}

QAXUnicodeString FromUTF8(std::string_view iText) {
  return QAXUnicodeString(qax::text::FromUTF8(iText.data(), iText.size()));
}

std::string_view TrimTrailingSpaces(std::string_view t) {
  const std::size_t last = t.find_last_not_of(" \t");
  return last == std::string_view::npos ? std::string_view() : t.substr(0, last + 1);
}

std::string_view TrimSpaces(std::string_view t) {
  const std::size_t first = t.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  return t.substr(first, t.find_last_not_of(" \t") - first + 1);
}

// Each pass of the loop adds one field and stops when no separator follows it, so a line ending in
// its separator gets a last empty field: "a;b;" gives three.
Row SplitLine(std::string_view iLine, char iSeparator) {
  Row row;
  std::size_t i = 0;
  const std::size_t n = iLine.size();
  for (;;) {
    std::size_t start = i;
    // Skips spaces but not tabs, since a tab may be the separator itself.
    while (start < n && iLine[start] == ' ')
      ++start;
    std::string field;
    if (start < n && iLine[start] == '"') {
      std::size_t j = start + 1;
      for (; j < n; ++j) {
        if (iLine[j] != '"')
          field.push_back(iLine[j]);
        else if (j + 1 < n && iLine[j + 1] == '"')
          field.push_back('"'), ++j;
        else
          break;
      }
      // Here j stands on the closing quote, or at n when the quote was never closed; then the rest
      // of the line is the field and the row ends. The search starts behind the quote, so
      // separators inside the quotes do not count.
      std::size_t end = j < n ? iLine.find(iSeparator, j + 1) : std::string_view::npos;
      if (j < n) {
        const std::size_t tailEnd = end == std::string_view::npos ? n : end;
        // Only the tail loses its trailing spaces; those within the quotes stay. From "a" b ;c the
        // first field becomes a b, with the space before b kept.
        const std::string_view tail = TrimTrailingSpaces(iLine.substr(j + 1, tailEnd - j - 1));
        field.append(tail.data(), tail.size());
      }
      row.push_back(FromUTF8(field));
      if (end == std::string_view::npos)
        break;
      i = end + 1;
    } else {
      const std::size_t end = iLine.find(iSeparator, i);
      row.push_back(
          FromUTF8(TrimSpaces(iLine.substr(i, end == std::string_view::npos ? n - i : end - i))));
      if (end == std::string_view::npos)
        break;
      i = end + 1;
    }
  }
  return row;
}

// Needs at least one row, and no row longer than the first, as the first one's width sizes the
// result. ReadText ensures both before the call. Three rows of two cells become two rows of three.
std::vector<Row> Transpose(const std::vector<Row>& iRows) {
  std::vector<Row> out(iRows[0].size(), Row(iRows.size()));
  for (std::size_t r = 0; r < iRows.size(); ++r)
    for (std::size_t c = 0; c < iRows[r].size(); ++c)
      out[c][r] = iRows[r][c];
  return out;
}
} // namespace

bool SheetReader::ReadText(std::string_view iText, int iSheetCode, Sheet& oSheet,
                           QAXUnicodeString& oMessage) {
  if (iSheetCode != 0 && iSheetCode != 1) {
    oMessage =
        QAXUnicodeString("unknown sheet layout code ") + NumberText::FormatInteger(iSheetCode);
    return false;
  }
  if (iText.substr(0, 3) == "\xEF\xBB\xBF")
    iText.remove_prefix(3);

  std::vector<Row> rows;
  char separator = 0;
  std::size_t width = 0;
  QAXUnicodeString longRow; // the first row cut to the width of the first
  while (!iText.empty()) {
    const std::size_t lf = iText.find('\n');
    std::string_view line = iText.substr(0, lf);
    iText.remove_prefix(lf == std::string_view::npos ? iText.size() : lf + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (IsBlankLine(line))
      continue;
    // Zero means not chosen yet; the first line that is not blank decides for all the others.
    if (!separator) {
      separator = line.find('\t') != std::string_view::npos  ? '\t'
                  : line.find(';') != std::string_view::npos ? ';'
                                                             : ',';
    }
    Row row = SplitLine(line, separator);
    if (rows.empty())
      width = row.size();
    if (row.size() > width && longRow.IsEmpty())
      longRow = QAXUnicodeString("line ") + NumberText::FormatInteger(int(rows.size() + 1)) +
                QAXUnicodeString(" holds ") + NumberText::FormatInteger(int(row.size())) +
                QAXUnicodeString(" cells, more than the ") + NumberText::FormatInteger(int(width)) +
                QAXUnicodeString(" of the first line");
    // Must follow the width check above, which needs the row's own cell count.
    row.resize(width);
    rows.push_back(std::move(row));
  }
  if (rows.empty()) {
    oMessage = "the file holds no rows";
    return false;
  }
  // Duplicate names are looked for after the transposition, so that message speaks of sheet
  // columns, while the one about a long row speaks of lines in the text.
  Sheet sheet(iSheetCode == 1 ? Transpose(rows) : std::move(rows));
  oMessage = sheet.DescribeDuplicateColumnNames();
  if (!longRow.IsEmpty())
    oMessage = oMessage.IsEmpty() ? longRow : oMessage + QAXUnicodeString("; ") + longRow;
  oSheet = std::move(sheet);
  return true;
}

// Replacing single bytes is sound in UTF-8, where the bytes of a multibyte character are all 0x80
// or above and cannot equal a backslash.
std::string SheetReader::NativePath(const QAXUnicodeString& iPath) {
  std::string path = iPath.ToUTF8();
  for (char& c : path)
    if (c == '\\')
      c = '/';
  return path;
}

bool SheetReader::ReadFile(const QAXUnicodeString& iPath, int iSheetCode, Sheet& oSheet,
                           QAXUnicodeString& oMessage) {
  const std::string path = NativePath(iPath);
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (path.empty() || !std::filesystem::exists(status)) {
    oMessage = QAXUnicodeString("the file is not found");
    return false;
  }
  std::ifstream in;
  // A directory or other special file is never opened, so the stream stays closed and the check
  // below reports it.
  if (std::filesystem::is_regular_file(status))
    in.open(path, std::ios::binary);
  if (!in.is_open()) {
    oMessage = QAXUnicodeString("the file cannot be read");
    return false;
  }
  // The binary mode keeps the bytes as they are in the file; ReadText drops the CRs itself.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    oMessage = QAXUnicodeString("the file cannot be read");
    return false;
  }
  return ReadText(text, iSheetCode, oSheet, oMessage);
}

} // namespace qax::knowledge
