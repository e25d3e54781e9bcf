// Reads a sheet from the text of a design-table file: UTF-8 (a leading BOM skipped), lines
// ending with LF (a CR before it dropped), blank lines skipped. The separator comes from the
// first line: a tab when it holds one, else ";" when it holds one, else ",". A field whose first
// character after spaces is '"' runs to the next lone '"' ("" inside is one '"', separators
// inside are kept), the text after it up to the separator following it; an unquoted field loses its
// leading and trailing spaces and tabs. A quoted field ends with its line. The first line gives
// the column count: shorter rows are padded with "", longer ones cut.
#pragma once

#include <string>
#include <string_view>

#include "QAXKnowledgeSheet.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class SheetReader {
public:
  // Sheet code 0: the grid as written; 1: transposed (the file's column 1 holds the names,
  // each further column is a configuration). True with oSheet and in oMessage a warning: "", a
  // column name given twice, or a line with more cells than the first (counted in non-blank
  // lines). False, oSheet unchanged, with oMessage telling why: no row, or a sheet code other
  // than 0 and 1.
  static bool ReadText(std::string_view iUTF8, int iSheetCode, Sheet& oSheet,
                       QAXUnicodeString& oMessage);

  // The same over a file; "\" in the path separates directories like "/". False with oMessage
  // also when the file is missing or cannot be read.
  static bool ReadFile(const QAXUnicodeString& iPath, int iSheetCode, Sheet& oSheet,
                       QAXUnicodeString& oMessage);

  // The path as the file system takes it.
  static std::string NativePath(const QAXUnicodeString& iPath);
};

} // namespace qax::knowledge
