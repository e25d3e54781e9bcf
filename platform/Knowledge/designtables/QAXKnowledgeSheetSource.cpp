/*
 * Decides when a design-table file must be read again and when a sheet already in memory will do.
 * Read takes a stamp of the file, looks in a map common to all sources for a live sheet with the
 * same stamp, and otherwise goes through SheetReader and records the outcome there. GetSheet and
 * Reload compare stamps first.
 */
#include "QAXKnowledgeSheetSource.h"

#include "QAXKnowledgeSheetReader.h"

#include <map>
#include <string>
#include <utility>

namespace qax::knowledge {

namespace {

// The sheets read, by file and sheet code, with the file's state when read and what the read
// said; an entry serves while its sheet is held somewhere and the file is unchanged.
struct SharedRead {
  bool exists = false;
  std::filesystem::file_time_type time{};
  std::uintmax_t size = 0;
  // Weak, so that the map alone does not keep a sheet in memory.
  std::weak_ptr<Sheet> sheet;
  QAXUnicodeString reason;
};

std::map<std::pair<std::u16string, int>, SharedRead>& SharedReads() {
  static std::map<std::pair<std::u16string, int>, SharedRead> reads;
  return reads;
}

} // namespace

SheetSource::SheetSource(const QAXUnicodeString& iPath, int iSheetCode)
    : _path(iPath), _sheetCode(iSheetCode) {
  Read();
}

SheetSource::Stamp SheetSource::ReadStamp() const {
  Stamp s;
  std::error_code ec;
  const std::filesystem::path path(SheetReader::NativePath(_path));
  s.exists = std::filesystem::exists(path, ec);
  if (!s.exists)
    return s;
  s.time = std::filesystem::last_write_time(path, ec);
  s.size = std::filesystem::file_size(path, ec);
  // On failure file_size gives the largest value of its type; 0 is noted instead.
  if (ec)
    s.size = 0;
  return s;
}

void SheetSource::Read() {
  // Taken before the file is read, so that a change made during the reading shows as a different
  // stamp at the next look.
  _stamp = ReadStamp();
  ++_reads;
  SharedRead& shared = SharedReads()[{_path.Units(), _sheetCode}];
  std::shared_ptr<Sheet> held = shared.sheet.lock();
  QAXUnicodeString message;
  if (held && _stamp.exists && shared.exists && shared.time == _stamp.time &&
      shared.size == _stamp.size) {
    _sheet = held;
    message = shared.reason;
  } else {
    Sheet sheet;
    if (SheetReader::ReadFile(_path, _sheetCode, sheet, message))
      _sheet = std::make_shared<Sheet>(std::move(sheet));
    else
      _sheet.reset();
    // A failed read leaves the weak pointer empty, so the next Read goes to the file again.
    shared = {_stamp.exists, _stamp.time, _stamp.size, _sheet, message};
  }
  _reason = message;
  _message = message.IsEmpty() ? message
                               : QAXUnicodeString("design table file \"") + _path +
                                     QAXUnicodeString("\": ") + message;
}

Sheet* SheetSource::GetSheet() {
  Reload(false);
  return _sheet ? &*_sheet : nullptr;
}

bool SheetSource::Reload(bool iForce) {
  // An unchanged stamp ends it here even after Drop(), so only a forced reload or a changed file
  // brings the sheet back.
  if (!iForce && ReadStamp() == _stamp)
    return false;
  Read();
  return true;
}

} // namespace qax::knowledge
