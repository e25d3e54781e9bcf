/*
 * Cuts a file into lines through one buffer: Next looks for a line end from _start on, and Fill
 * drops the bytes already handed out and appends a chunk when none is found. Bytes from _start on
 * are those not yet returned.
 */
#include "QAXPevDescriptionLines.h"

#include "QAXFile.h"

namespace {
constexpr int kChunk = 65536;

// The first line feed or carriage return from iFrom on: a plain scan, where find_first_of asks
// the set of two once per byte.
std::size_t FindLineEnd(const std::string& iText, std::size_t iFrom) {
  const char* data = iText.data();
  for (std::size_t i = iFrom; i < iText.size(); ++i)
    if (data[i] == '\n' || data[i] == '\r')
      return i;
  return std::string::npos;
}
} // namespace

bool QAXPevDescriptionLines::Fill() {
  if (_ended)
    return false;
  // This runs before the read, so _start moves to 0 even when Fill then answers false; positions
  // held across the call must be relative to _start.
  if (_start > 0) {
    _buffer.erase(0, _start);
    _start = 0;
  }
  const std::size_t had = _buffer.size();
  _buffer.resize(had + kChunk);
  int read = 0;
  // Failure and end of file both set _ended, so no later call reads again.
  if (FAILED(QAXFRead(_fd, _buffer.data() + had, kChunk, &read)) || read <= 0) {
    _buffer.resize(had);
    _ended = true;
    return false;
  }
  _buffer.resize(had + (std::size_t)read);
  return true;
}

HRESULT QAXPevDescriptionLines::Next(std::string& oLine) {
  oLine.clear();
  std::size_t searched = _start;
  for (;;) {
    std::size_t end = FindLineEnd(_buffer, searched);
    if (end != std::string::npos) {
      std::size_t last = end;
      if (_buffer[end] == '\r') {
        if (end + 1 == _buffer.size()) {
          // Whether a line feed follows is told by the next chunk.
          const std::size_t offset = end - _start;
          const bool more = Fill();
          end = _start + offset;
          // The search resumes on the same carriage return, now with a byte after it: "ab\r" then
          // "\n" gives offset 2 and the line "ab\r\n".
          if (more) {
            searched = end;
            continue;
          }
          last = end;
        } else if (_buffer[end + 1] == '\n') {
          last = end + 1;
        }
      }
      oLine.assign(_buffer, _start, last + 1 - _start);
      _start = last + 1;
      return S_OK;
    }
    // Counts the bytes already scanned, so a long line is not rescanned from its start after each
    // chunk.
    searched = _buffer.size() - _start;
    if (!Fill()) {
      if (_start >= _buffer.size())
        return E_FAIL;
      oLine.assign(_buffer, _start, std::string::npos);
      _start = _buffer.size();
      return S_OK;
    }
    searched += _start;
  }
}
