/*
 * Opens, reads, writes and replaces files through stdio streams found by their descriptor number.
 * Two tables share that number as key: one holds the open streams, the other the temporary and
 * target names of replacements still to be committed. A replacement is opened, written like any
 * other file, then either committed, which renames it over its target, or closed, which deletes
 * it. The one-call atomic write follows the same steps on a bare descriptor and enters neither
 * table.
 */
#include "QAXFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

#include "QAXPath.h"

namespace {

std::unordered_map<unsigned int, FILE*>& Files() {
  // Built at the first call, so it is ready even for a caller that runs during static
  // initialisation.
  static std::unordered_map<unsigned int, FILE*> files;
  return files;
}

FILE* Find(unsigned int iFd) {
  auto it = Files().find(iFd);
  return it == Files().end() ? nullptr : it->second;
}

// A write may take only part of the data: of 10 bytes it may accept 4, and the loop goes on with
// the other 6. A call interrupted by a signal is repeated. With n 0 it succeeds without touching
// p, which may then be null.
bool WriteAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR)
      continue;
    if (w <= 0)
      return false;
    p += w;
    n -= (std::size_t)w;
  }
  return true;
}

struct Replacement {
  std::string temporary;
  std::string target;
};

std::unordered_map<unsigned int, Replacement>& Replacements() {
  static std::unordered_map<unsigned int, Replacement> replacements;
  return replacements;
}

// mkostemps needs this length to find the XXXXXX it fills in, just before the suffix.
constexpr int kTemporarySuffixLength = 4; // ".tmp"

// A short name in the target's directory, whatever the length of the target's own name.
std::string TemporaryBeside(const std::string& iPath) {
  // The slash is kept: "a/b/c.txt" gives "a/b/", and a bare "c.txt" gives "", the working
  // directory. Sharing the target's directory lets the final rename stay within one file system.
  const std::size_t slash = iPath.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : iPath.substr(0, slash + 1);
  return dir + ".kelvory-XXXXXX.tmp";
}

mode_t NewFileMode() {
  // The umask can only be read by setting it, so it is put back at once. A umask of 022 gives mode
  // 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Makes a rename in that directory durable. Failures are ignored, because the rename has already
// taken place.
void SyncDirectoryOf(const std::string& iPath) {
  const std::size_t slash = iPath.rfind('/');
  const std::string dir =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : iPath.substr(0, slash));
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

} // namespace

std::FILE* QAXFOpenStream(const QAXUnicodeString& iPath, const char* iMode) {
  if (!iMode)
    return nullptr;
  std::string mode(iMode);
  int flags;
  const char* stdioMode;
  // Truncation waits until the open descriptor is known to be a regular file, so O_TRUNC is not
  // among the flags.
  bool truncate = false;
  if (mode == "r" || mode == "rb" || mode == "rt") {
    flags = O_RDONLY;
    stdioMode = "r";
  } else if (mode == "w" || mode == "wb" || mode == "wt") {
    flags = O_WRONLY | O_CREAT | O_NOFOLLOW;
    stdioMode = "w";
    truncate = true;
  } else if (mode == "a" || mode == "ab" || mode == "at") {
    flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW;
    stdioMode = "a";
  } else {
    return nullptr;
  }
  std::string path = QAXNativePath(iPath);
  if (path.empty())
    return nullptr;
  // Anything but a regular file is refused before it is opened, and again once open: a FIFO or a
  // device would block the open or the reads, or take the data nowhere.
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return nullptr;
  // O_NONBLOCK keeps the open from hanging if a FIFO took the path after the stat; it is cleared
  // below, once the kind is confirmed.
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0)
    return nullptr;
  const int status = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status < 0 ||
      ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0 || (truncate && ::ftruncate(fd, 0) != 0)) {
    ::close(fd);
    return nullptr;
  }
  // fdopen with "w" does not truncate, hence the ftruncate above. When it fails, the descriptor is
  // still ours to close.
  FILE* f = ::fdopen(fd, stdioMode);
  if (!f)
    ::close(fd);
  return f;
}

HRESULT QAXFOpen(const QAXUnicodeString& iPath, const char* iMode, unsigned int* oFd) {
  if (!oFd)
    return E_FAIL;
  FILE* f = QAXFOpenStream(iPath, iMode);
  if (!f)
    return E_FAIL;
  unsigned int id = (unsigned int)::fileno(f);
  Files()[id] = f;
  *oFd = id;
  return S_OK;
}

// With iSize 4, the line "abcd" and its LF arrive as "abc", then "d" with the LF. With iSize 1
// nothing can be read, so the buffer gets only its NUL and the answer is E_FAIL.
HRESULT QAXFGets(char* ioBuf, int iSize, unsigned int iFd) {
  FILE* f = Find(iFd);
  if (!f || !ioBuf || iSize < 1)
    return E_FAIL;
  int n = 0;
  while (n < iSize - 1) {
    int c = std::getc(f);
    if (c == EOF)
      break;
    ioBuf[n++] = (char)c;
    if (c == '\n')
      break;
  }
  ioBuf[n] = '\0';
  return n > 0 ? S_OK : E_FAIL;
}

int QAXFEof(unsigned int iFd) {
  FILE* f = Find(iFd);
  // An unknown descriptor answers 0, just like a file not yet at its end.
  return f && std::feof(f) ? 1 : 0;
}

HRESULT QAXFRead(unsigned int iFd, void* oBuf, int iSize, int* oRead) {
  if (oRead)
    *oRead = 0;
  FILE* f = Find(iFd);
  if (!f || iSize < 0 || (!oBuf && iSize > 0))
    return E_FAIL;
  if (iSize == 0)
    return S_OK;
  std::size_t n = std::fread(oBuf, 1, (std::size_t)iSize, f);
  if (oRead)
    *oRead = (int)n;
  // A short count is still S_OK; callers must look at *oRead.
  return n > 0 ? S_OK : E_FAIL;
}

HRESULT QAXFWrite(unsigned int iFd, const void* iBuf, int iLength) {
  FILE* f = Find(iFd);
  if (!f || iLength < 0 || (!iBuf && iLength > 0))
    return E_FAIL;
  if (iLength == 0)
    return S_OK;
  // The bytes may still sit in the stream's buffer, so a disk error can first show in a flush,
  // close or commit.
  return std::fwrite(iBuf, 1, (std::size_t)iLength, f) == (std::size_t)iLength ? S_OK : E_FAIL;
}

HRESULT QAXFFlush(unsigned int iFd) {
  FILE* f = Find(iFd);
  return f && std::fflush(f) == 0 ? S_OK : E_FAIL;
}

HRESULT QAXFStartWriteback(unsigned int iFd) {
  FILE* f = Find(iFd);
  if (!f)
    return E_FAIL;
#if defined(__linux__)
  ::sync_file_range(::fileno(f), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  return S_OK;
}

HRESULT QAXFClose(unsigned int iFd) {
  auto it = Files().find(iFd);
  if (it == Files().end())
    return E_FAIL;
  FILE* f = it->second;
  // Forgotten before fclose, which frees the stream and lets the system hand out the same number
  // again.
  Files().erase(it);
  const bool closed = std::fclose(f) == 0;
  // A replacement closed without commit goes, and leaves its target as it was.
  auto replacement = Replacements().find(iFd);
  if (replacement != Replacements().end()) {
    ::unlink(replacement->second.temporary.c_str());
    Replacements().erase(replacement);
  }
  return closed ? S_OK : E_FAIL;
}

HRESULT QAXFOpenReplacement(const QAXUnicodeString& iTarget, unsigned int* oFd) {
  if (!oFd)
    return E_FAIL;
  std::string path = QAXNativePath(iTarget);
  if (path.empty() || path.back() == '/')
    return E_FAIL;
  struct stat st;
  // lstat, not stat, so that a symbolic link is seen as itself and refused.
  const bool exists = ::lstat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode))
    return E_FAIL;
  std::string temporary = TemporaryBeside(path);
  int fd = ::mkostemps(temporary.data(), kTemporarySuffixLength, O_CLOEXEC);
  if (fd < 0)
    return E_FAIL;
  // mkostemps creates the file with mode 0600, so the wanted mode is set explicitly.
  FILE* f = ::fchmod(fd, exists ? (st.st_mode & 07777) : NewFileMode()) == 0 ? ::fdopen(fd, "w")
                                                                             : nullptr;
  if (!f) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return E_FAIL;
  }
  unsigned int id = (unsigned int)fd;
  Files()[id] = f;
  Replacements()[id] = Replacement{temporary, path};
  *oFd = id;
  return S_OK;
}

HRESULT QAXFCommitReplacement(unsigned int iFd) {
  auto replacement = Replacements().find(iFd);
  auto file = Files().find(iFd);
  // A file from QAXFOpen has no replacement entry: it is refused here and stays open.
  if (replacement == Replacements().end() || file == Files().end())
    return E_FAIL;
  // Copied, because erasing the entry destroys the names still needed below.
  const Replacement made = replacement->second;
  Replacements().erase(replacement);
  FILE* f = file->second;
  Files().erase(file);
  // fflush hands the buffer to the kernel and must precede fsync, which sees only what the kernel
  // has.
  bool ok = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  // fclose stands first so that it runs even after a failed sync.
  ok = std::fclose(f) == 0 && ok;
  // The target may have become something else than a regular file meanwhile.
  struct stat st;
  if (ok && ::lstat(made.target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    ok = false;
  // Renamed only after the data is synced, so that a crash cannot leave the target's name on
  // incomplete contents.
  if (ok)
    ok = ::rename(made.temporary.c_str(), made.target.c_str()) == 0;
  if (!ok) {
    ::unlink(made.temporary.c_str());
    return E_FAIL;
  }
  SyncDirectoryOf(made.target);
  return S_OK;
}

HRESULT QAXAtomicWriteFile(const QAXUnicodeString& iPath, const void* iData, int iLength) {
  if (iLength < 0 || (!iData && iLength > 0))
    return E_FAIL;
  std::string path = QAXNativePath(iPath);
  if (path.empty() || path.back() == '/')
    return E_FAIL;
  std::size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

  // The temporary name stays within a directory entry's 255 bytes.
  std::string tmp = (dir == "/" ? "" : dir) + "/." + name.substr(0, 200) + ".tmp-XXXXXX";
  // Fills in the trailing XXXXXX in place, so tmp then holds the real name. That name has at most
  // 1 + 200 + 11 = 212 bytes.
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0)
    return E_FAIL;
  // The new file takes the mode of the one it replaces, else 0666 less the umask.
  struct stat st;
  mode_t mode;
  // A symbolic link does not pass on its mode; the file replacing it gets the default one.
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, (const char*)iData, (std::size_t)iLength) &&
            ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok)
    ok = ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return E_FAIL;
  }
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return S_OK;
}
