/*
 * Reads a document file through one descriptor held for the object's life, and judges from the
 * 100-byte header whether it is a document this program can load. Read serves small sequential
 * reads from buffered windows and sends the others straight to pread. It reports errors by
 * returning -1 and keeping errno, because SQLite's C code calls it and no exception may pass
 * through there; ThrowReadError raises the kept error afterwards. Two path helpers find and sync a
 * file's directory.
 */
#include "QAXSpecStoreFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "QAXSpecStoreFailure.h"
#include "QAXSpecStoreSchema.h"

namespace qax::store {

namespace {

// n is at most 4, or the high bytes would be shifted out. The bytes 0x10 0x00 give 4096.
uint32_t BigEndian(const unsigned char* p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i)
    v = (v << 8) | p[i];
  return v;
}

[[noreturn]] void Fail(QAXSpecStoreResult::Code iCode, std::string iReason,
                       QAXSpecStoreResult::Check iCheck = QAXSpecStoreResult::Content) {
  throw Failure{iCode, std::move(iReason), iCheck};
}

} // namespace

DocumentFile::DocumentFile(const std::string& iPath) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  const int fd = ::open(iPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    if (e == ENXIO) // a socket
      Fail(QAXSpecStoreResult::NotADocument, "not a regular file");
    Fail(QAXSpecStoreResult::NotFound, e == ENOENT || e == ENOTDIR
                                           ? std::string("no such file")
                                           : "cannot open: " + std::string(std::strerror(e)));
  }
  struct stat st {};
  // Asks the descriptor, not the path, so the checks apply to the very file that is read later.
  // Each failure closes fd by hand, as the destructor does not run when the constructor throws.
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    Fail(QAXSpecStoreResult::NotFound, "cannot read the file's status");
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    Fail(QAXSpecStoreResult::NotADocument, "not a regular file");
  }
  if (st.st_size <= 0) {
    ::close(fd);
    Fail(QAXSpecStoreResult::NotADocument, "the file is empty");
  }
  _fd = fd;
  _size = uint64_t(st.st_size);
}

DocumentFile::~DocumentFile() {
  if (_fd >= 0)
    ::close(_fd);
}

namespace {
constexpr size_t kWindowBytes = 128 * 1024;
} // namespace

// A first read goes direct and its end is remembered; one that starts at such an end counts as a
// run and loads a window. Reading 4096 bytes at 8192 remembers 12288; the read at 12288 loads
// 131072 bytes, so the next 31 pages come from memory, up to 143360. Though const, it changes the
// windows without a lock, so one thread at a time may use the object.
long DocumentFile::Read(void* oData, size_t iSize, uint64_t iOffset) const {
  auto* out = static_cast<unsigned char*>(oData);
  if (iSize > kWindowBytes / 2)
    return ReadDirect(out, iSize, iOffset);
  Window* w = nullptr;
  for (Window& c : _windows)
    if (!c.bytes.empty() && iOffset >= c.at && iOffset + iSize <= c.at + c.bytes.size())
      w = &c;
  if (!w) {
    const bool goesOn = std::find(std::begin(_ends), std::end(_ends), iOffset) != std::end(_ends) ||
                        std::any_of(std::begin(_windows), std::end(_windows), [&](const Window& c) {
                          return !c.bytes.empty() && c.at + c.bytes.size() == iOffset;
                        });
    if (!goesOn) {
      // _reads picks the slot here and is also the clock that stamps windows as used below.
      _ends[_reads++ % std::size(_ends)] = iOffset + iSize;
      return ReadDirect(out, iSize, iOffset);
    }
    // The window used least lately, or one that ends where this read starts (its run goes on).
    w = &_windows[0];
    for (Window& c : _windows) {
      if (!c.bytes.empty() && c.at + c.bytes.size() == iOffset - iOffset % 4096) {
        w = &c;
        break;
      }
      if (c.used < w->used)
        w = &c;
    }
    w->bytes.resize(kWindowBytes);
    // Offset 5000 loads from 4096. At most 4095 bytes are added in front of at most 64 KiB asked
    // for, so a full window covers the whole read.
    w->at = iOffset - iOffset % 4096;
    const long got = ReadDirect(w->bytes.data(), w->bytes.size(), w->at);
    // After an error the window is left empty, and the searches above skip empty windows.
    w->bytes.resize(got < 0 ? 0 : size_t(got));
    if (got < 0)
      return -1;
  }
  w->used = ++_reads;
  const uint64_t from = iOffset - w->at;
  // Past the end of the file the answer is 0; testing that first keeps the subtraction from
  // wrapping around.
  const size_t n = from >= w->bytes.size() ? 0 : std::min<size_t>(iSize, w->bytes.size() - from);
  std::memcpy(out, w->bytes.data() + from, n);
  return long(n);
}

// pread may deliver less than asked, so it repeats until the amount is complete or the file ends.
// The first error is the one kept.
long DocumentFile::ReadDirect(unsigned char* out, size_t iSize, uint64_t iOffset) const {
  size_t got = 0;
  while (got < iSize) {
    const ssize_t n = ::pread(_fd, out + got, iSize - got, off_t(iOffset + got));
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      if (!_readError)
        _readError = errno;
      return -1;
    }
    if (n == 0)
      break; // shorter than it was: what is there is the file
    got += size_t(n);
  }
  return long(got);
}

void DocumentFile::ThrowReadError() const {
  if (_readError)
    Fail(QAXSpecStoreResult::NotFound, "cannot read: " + std::string(std::strerror(_readError)));
}

long long Probe(const DocumentFile& iFile) {
  unsigned char header[100];
  const long got = iFile.Read(header, sizeof header, 0);
  // Must come before got is used: -1 cast to size_t would pass for a huge header.
  iFile.ThrowReadError();
  if (got == 0)
    Fail(QAXSpecStoreResult::NotADocument, "the file is empty");
  return Probe(header, size_t(got), iFile.Size());
}

long long Probe(const std::vector<unsigned char>& iBytes) {
  return Probe(iBytes.data(), iBytes.size(), iBytes.size());
}

long long Probe(const unsigned char* iHeader, size_t iHeaderBytes, uint64_t iSize) {
  static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                  'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  const unsigned char* header = iHeader;
  const size_t got = iHeaderBytes;
  // Comparing only the bytes present tells a cut-off database from a foreign file: the ten bytes
  // "SQLite for" end as Truncated, ten other bytes as NotADocument.
  const size_t compared = got < 16 ? got : 16;
  if (got == 0)
    Fail(QAXSpecStoreResult::NotADocument, "the file is empty");
  if (std::memcmp(header, kMagic, compared) != 0)
    Fail(QAXSpecStoreResult::NotADocument, "not a database");
  if (got < 100)
    Fail(QAXSpecStoreResult::Corrupted, "truncated inside the file header",
         QAXSpecStoreResult::Truncated);

  if (BigEndian(header + 68, 4) != uint32_t(kApplicationId))
    Fail(QAXSpecStoreResult::NotADocument, "a database of another application");
  const uint32_t version = BigEndian(header + 60, 4);
  if (version > uint32_t(kFormatVersion))
    Fail(QAXSpecStoreResult::TooNew, "format version " + std::to_string(version) +
                                         ", newer than version " + std::to_string(kFormatVersion));
  if (version < uint32_t(kFirstFormatVersion))
    Fail(QAXSpecStoreResult::Corrupted, "no format version");

  // The field has two bytes, so 65536 is stored as 1. A power of two shares no bit with its
  // predecessor: 4096 & 4095 is 0, but 6144 & 6143 is 4096.
  uint32_t pageSize = BigEndian(header + 16, 2);
  if (pageSize == 1)
    pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
    Fail(QAXSpecStoreResult::Corrupted, "a bad page size in the file header");
  const uint64_t size = iSize;
  if (size % pageSize != 0)
    Fail(QAXSpecStoreResult::Corrupted, "truncated: the size is not a whole number of pages",
         QAXSpecStoreResult::Truncated);
  // The page count is trustworthy when its "valid for" counter matches the change counter.
  if (BigEndian(header + 92, 4) == BigEndian(header + 24, 4)) {
    // Widened before multiplying, since count times page size can exceed 32 bits. Ten pages of
    // 4096 need 40960 bytes; a file of 32768 fails, a longer one passes.
    const uint64_t expected = uint64_t(BigEndian(header + 28, 4)) * pageSize;
    if (size < expected)
      Fail(QAXSpecStoreResult::Corrupted,
           "truncated: " + std::to_string(size) + " bytes of " + std::to_string(expected),
           QAXSpecStoreResult::Truncated);
  }
  return version;
}

// "a/b" gives "a", "b" gives "." and "/b" gives "/", so the result is never empty.
std::string DirectoryOf(const std::string& iPath) {
  size_t slash = iPath.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return iPath.substr(0, slash);
}

// A new or renamed entry is sure to survive a power loss only once its directory is synced.
bool SyncDirectory(const std::string& iPath) {
  const int fd = ::open(iPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return false;
  int rc;
  do
    rc = ::fsync(fd);
  while (rc != 0 && errno == EINTR);
  // close can overwrite errno, so the value from fsync is put back for the caller.
  const int e = errno;
  ::close(fd);
  errno = e;
  return rc == 0;
}

} // namespace qax::store
