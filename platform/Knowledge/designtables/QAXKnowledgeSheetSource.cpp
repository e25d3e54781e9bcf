#include "QAXKnowledgeSheetSource.h"

#include "QAXKnowledgeSheetReader.h"

namespace qax::knowledge {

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
  if (ec)
    s.size = 0;
  return s;
}

void SheetSource::Read() {
  _stamp = ReadStamp();
  Sheet sheet;
  QAXUnicodeString message;
  const bool ok = SheetReader::ReadFile(_path, _sheetCode, sheet, message);
  if (ok)
    _sheet = std::move(sheet);
  else
    _sheet.reset();
  ++_reads;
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
  if (!iForce && ReadStamp() == _stamp)
    return false;
  Read();
  return true;
}

} // namespace qax::knowledge
