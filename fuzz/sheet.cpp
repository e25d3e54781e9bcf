// The design-table sheet reader on hostile text, in both layouts, with the lookups callers make.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QAXKnowledgeSheetReader.h"

using namespace qax::knowledge;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  const std::string_view text(reinterpret_cast<const char*>(iData), iSize);
  for (int code : {0, 1}) {
    Sheet sheet;
    QAXUnicodeString message;
    if (!SheetReader::ReadText(text, code, sheet, message))
      continue;
    const int columns = sheet.GetColumnCount();
    // Runs past the column count on purpose: 3 columns give c from 0 to 4. At most 64 columns are
    // tried, to bound the time.
    for (int c = 0; c <= columns + 1 && c < 64; ++c) {
      sheet.GetColumnType(c);
      const QAXUnicodeString probe = sheet.GetCell(sheet.GetRowCount(), c);
      // The same search is made before and after the column is indexed; an index may not change
      // which row is found.
      const int before = sheet.FindRow(c, probe);
      sheet.IndexColumn(c);
      if (sheet.FindRow(c, probe) != before)
        __builtin_trap();
    }
    sheet.DescribeDuplicateColumnNames();
  }
  return 0;
}
