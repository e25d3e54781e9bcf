// The sheet of a design table, kept in step with its file: read when made, read again at a
// GetSheet() that finds the file's modification time or size changed. The path is kept exactly
// as given (callers use it as a key). A missing, empty or unreadable file gives no sheet and a
// message saying why; a sheet with a column name given twice is kept, with a message naming it,
// so that callers may refuse it. Sources of one file and sheet code share the sheet read from it
// while it is unchanged, so a file opened again with its part is not read again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "QAXKnowledgeSheet.h"
#include "QAXUnicodeString.h"

namespace qax::knowledge {

class SheetSource {
public:
  SheetSource(const QAXUnicodeString& iPath, int iSheetCode);

  const QAXUnicodeString& GetSourceFilePath() const { return _path; }
  int GetSheetCode() const { return _sheetCode; }

  // The sheet, read again first when the file changed; null when there is none. The pointer
  // lives until the next GetSheet() or Reload() (a new read makes a new sheet, without the
  // lookups of IndexColumn).
  Sheet* GetSheet();
  // Reads the file again when iForce is set or the file changed; true when it did.
  bool Reload(bool iForce);
  // Why there is no sheet, or the warning of the last read; "" when nothing is to be said.
  const QAXUnicodeString& GetMessage() const { return _message; }
  // The same without the naming of the file.
  const QAXUnicodeString& GetReason() const { return _reason; }
  // The sheet of the last read, without looking at the file again; null when none.
  Sheet* GetCurrentSheet() { return _sheet ? &*_sheet : nullptr; }
  // How often the file was read: a new count means a new sheet.
  unsigned GetReadCount() const { return _reads; }
  // Forgets the sheet until the next read (its memory is freed once no other source holds it).
  void Drop() { _sheet.reset(); }

private:
  struct Stamp {
    bool exists = false;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp ReadStamp() const;
  void Read();

  QAXUnicodeString _path;
  int _sheetCode;
  Stamp _stamp;
  std::shared_ptr<Sheet> _sheet;
  QAXUnicodeString _message;
  QAXUnicodeString _reason;
  unsigned _reads = 0;
};

} // namespace qax::knowledge
