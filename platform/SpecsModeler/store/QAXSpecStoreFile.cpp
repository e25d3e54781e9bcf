#include "QAXSpecStoreFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "QAXSpecStoreFailure.h"
#include "QAXSpecStoreSchema.h"

namespace qax::store {

std::string FileUri(const std::string& iPath, const char* iQuery) {
  static const char kHex[] = "0123456789ABCDEF";
  // "file://" with an empty authority keeps a path beginning with "//" a path.
  std::string uri = (!iPath.empty() && iPath[0] == '/') ? "file://" : "file:";
  for (unsigned char c : iPath) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      uri += char(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  if (iQuery && *iQuery)
    uri.append("?").append(iQuery);
  return uri;
}

namespace {

uint32_t BigEndian(const unsigned char* p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i)
    v = (v << 8) | p[i];
  return v;
}

[[noreturn]] void Fail(QAXSpecStoreResult::Code iCode, std::string iReason) {
  throw Failure{iCode, std::move(iReason)};
}

} // namespace

void ProbeDocument(const std::string& iPath) {
  int fd = ::open(iPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    int e = errno;
    Fail(QAXSpecStoreResult::NotFound, e == ENOENT || e == ENOTDIR
                                           ? std::string("no such file")
                                           : "cannot open: " + std::string(std::strerror(e)));
  }
  struct stat st {};
  unsigned char header[100];
  ssize_t got = 0;
  bool statOk = ::fstat(fd, &st) == 0;
  bool regular = statOk && S_ISREG(st.st_mode);
  if (regular) {
    while (got < ssize_t(sizeof header)) {
      ssize_t n = ::read(fd, header + got, sizeof header - size_t(got));
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        break;
      got += n;
    }
  }
  ::close(fd);
  if (!statOk)
    Fail(QAXSpecStoreResult::NotFound, "cannot read the file's status");
  if (!regular)
    Fail(QAXSpecStoreResult::NotADocument, "not a regular file");
  if (st.st_size == 0)
    Fail(QAXSpecStoreResult::NotADocument, "the file is empty");

  static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                  'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  size_t compared = got < 16 ? size_t(got) : 16;
  if (std::memcmp(header, kMagic, compared) != 0)
    Fail(QAXSpecStoreResult::NotADocument, "not a database");
  if (got < 100)
    Fail(QAXSpecStoreResult::Corrupted, "truncated inside the file header");

  if (BigEndian(header + 68, 4) != uint32_t(kApplicationId))
    Fail(QAXSpecStoreResult::NotADocument, "a database of another application");
  uint32_t version = BigEndian(header + 60, 4);
  if (version > uint32_t(kFormatVersion))
    Fail(QAXSpecStoreResult::TooNew, "format version " + std::to_string(version) +
                                         ", newer than version " + std::to_string(kFormatVersion));
  if (version < 1)
    Fail(QAXSpecStoreResult::Corrupted, "no format version");

  uint32_t pageSize = BigEndian(header + 16, 2);
  if (pageSize == 1)
    pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
    Fail(QAXSpecStoreResult::Corrupted, "a bad page size in the file header");
  uint64_t size = uint64_t(st.st_size);
  if (size % pageSize != 0)
    Fail(QAXSpecStoreResult::Corrupted, "truncated: the size is not a whole number of pages");
  // The page count is trustworthy when its "valid for" counter matches the change counter.
  if (BigEndian(header + 92, 4) == BigEndian(header + 24, 4)) {
    uint64_t expected = uint64_t(BigEndian(header + 28, 4)) * pageSize;
    if (size < expected)
      Fail(QAXSpecStoreResult::Corrupted,
           "truncated: " + std::to_string(size) + " bytes of " + std::to_string(expected));
  }
}

std::string DirectoryOf(const std::string& iPath) {
  size_t slash = iPath.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return iPath.substr(0, slash);
}

namespace {
bool Sync(const std::string& iPath, int iFlags) {
  int fd = ::open(iPath.c_str(), iFlags | O_CLOEXEC);
  if (fd < 0)
    return false;
  int rc;
  do
    rc = ::fsync(fd);
  while (rc != 0 && errno == EINTR);
  int e = errno;
  ::close(fd);
  errno = e;
  return rc == 0;
}
} // namespace

bool SyncFile(const std::string& iPath) {
  return Sync(iPath, O_RDONLY);
}

bool SyncDirectory(const std::string& iPath) {
  return Sync(iPath, O_RDONLY | O_DIRECTORY);
}

} // namespace qax::store
