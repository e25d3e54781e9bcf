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
  static std::unordered_map<unsigned int, FILE*> files;
  return files;
}

FILE* Find(unsigned int iFd) {
  auto it = Files().find(iFd);
  return it == Files().end() ? nullptr : it->second;
}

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

} // namespace

HRESULT QAXFOpen(const QAXUnicodeString& iPath, const char* iMode, unsigned int* oFd) {
  if (!iMode || !oFd)
    return E_FAIL;
  std::string mode(iMode);
  int flags;
  const char* stdioMode;
  if (mode == "r" || mode == "rb" || mode == "rt") {
    flags = O_RDONLY;
    stdioMode = "r";
  } else if (mode == "w" || mode == "wb" || mode == "wt") {
    flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW;
    stdioMode = "w";
  } else if (mode == "a" || mode == "ab" || mode == "at") {
    flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW;
    stdioMode = "a";
  } else {
    return E_FAIL;
  }
  std::string path = QAXNativePath(iPath);
  if (path.empty())
    return E_FAIL;
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0)
    return E_FAIL;
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return E_FAIL;
  }
  FILE* f = ::fdopen(fd, stdioMode);
  if (!f) {
    ::close(fd);
    return E_FAIL;
  }
  unsigned int id = (unsigned int)fd;
  Files()[id] = f;
  *oFd = id;
  return S_OK;
}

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
  return n > 0 ? S_OK : E_FAIL;
}

HRESULT QAXFWrite(unsigned int iFd, const void* iBuf, int iLength) {
  FILE* f = Find(iFd);
  if (!f || iLength < 0 || (!iBuf && iLength > 0))
    return E_FAIL;
  if (iLength == 0)
    return S_OK;
  return std::fwrite(iBuf, 1, (std::size_t)iLength, f) == (std::size_t)iLength ? S_OK : E_FAIL;
}

HRESULT QAXFFlush(unsigned int iFd) {
  FILE* f = Find(iFd);
  return f && std::fflush(f) == 0 ? S_OK : E_FAIL;
}

HRESULT QAXFClose(unsigned int iFd) {
  auto it = Files().find(iFd);
  if (it == Files().end())
    return E_FAIL;
  FILE* f = it->second;
  Files().erase(it);
  return std::fclose(f) == 0 ? S_OK : E_FAIL;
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
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0)
    return E_FAIL;
  // The new file takes the mode of the one it replaces, else 0666 less the umask.
  struct stat st;
  mode_t mode;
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
