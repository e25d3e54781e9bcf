// Internal to the store: what it does with files outside SQLite. Failures throw Failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qax::store {

// A document file open for reading, read where SQLite asks (Database's file form) instead of
// whole: NotFound when it cannot be opened, NotADocument when it is not a regular file (refused
// before anything waits on it: a FIFO, a device or a socket) or is empty. Its size is the one it
// had when opened. Reads go through a few windows of a hundred kilobytes or so.
class DocumentFile {
public:
  explicit DocumentFile(const std::string& iPath);
  ~DocumentFile();
  DocumentFile(const DocumentFile&) = delete;
  DocumentFile& operator=(const DocumentFile&) = delete;

  uint64_t Size() const { return _size; }
  // Up to iSize bytes at iOffset; fewer at the end of the file, -1 on a read error (remembered).
  long Read(void* oData, size_t iSize, uint64_t iOffset) const;
  // The first read error (an errno), 0 when none.
  int ReadError() const { return _readError; }
  // Throws NotFound when a read failed: what SQLite made of it is not the reason.
  void ThrowReadError() const;

private:
  long ReadDirect(unsigned char* oData, size_t iSize, uint64_t iOffset) const;

  int _fd = -1;
  uint64_t _size = 0;
  mutable int _readError = 0;
  // SQLite asks page by page, in a few runs of rising offsets at once, between single pages
  // elsewhere: a read that goes on from where an earlier one ended reads a window ahead, the
  // windows of the last few runs kept; any other reads only what is asked.
  struct Window {
    std::vector<unsigned char> bytes;
    uint64_t at = 0;
    uint64_t used = 0; // when last read from
  };
  mutable Window _windows[4];
  mutable uint64_t _ends[8] = {}; // where the last direct reads ended
  mutable uint64_t _reads = 0;
};

// Classifies a file before SQLite opens it, from its first bytes (up to 100) and its size:
// NotADocument (not a database, or another application's), TooNew, Corrupted (truncated). Answers
// the format version of a whole document of a version this reader knows.
long long Probe(const unsigned char* iHeader, size_t iHeaderBytes, uint64_t iSize);
long long Probe(const std::vector<unsigned char>& iBytes);
long long Probe(const DocumentFile& iFile);

// The directory that holds iPath ("." for a bare file name).
std::string DirectoryOf(const std::string& iPath);

// fsync of a directory; false on failure, with errno set.
bool SyncDirectory(const std::string& iPath);

} // namespace qax::store
