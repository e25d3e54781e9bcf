/*
 * Works on paths as UTF-16 text and asks the system about them. The text functions look for either
 * separator directly, while the queries go through Stat, which converts the path with
 * QAXNativePath before calling stat. Limits are measured on the UTF-8 form, since that is what the
 * system receives. Functions that can fail write their outputs only once the checks have passed.
 */
#include "QAXPath.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

#include "QAXFileInfo.h"

namespace {

constexpr std::size_t kMaxPath = 4095;
constexpr std::size_t kMaxComponent = 255;

bool IsSep(char16_t c) {
  return c == u'/' || c == u'\\';
}

std::size_t Utf8Length(const std::u16string& u) {
  std::string s;
  qax::text::ToUTF8(u, s);
  return s.size();
}

// Checks the whole path first, then each piece between separators. Separators do not count towards
// a component, and doubled ones give empty components, which pass.
bool LengthsOk(const std::u16string& u) {
  if (Utf8Length(u) > kMaxPath)
    return false;
  std::size_t start = 0;
  // The loop runs one step past the end so that the last component, which no separator closes, is
  // measured too.
  for (std::size_t i = 0; i <= u.size(); ++i) {
    if (i == u.size() || IsSep(u[i])) {
      if (Utf8Length(u.substr(start, i - start)) > kMaxComponent)
        return false;
      start = i + 1;
    }
  }
  return true;
}

// Index of the last separator, or npos.
std::size_t LastSep(const std::u16string& u) {
  // The test comes before the decrement because an unsigned index cannot go below zero; an empty
  // text skips the loop.
  for (std::size_t i = u.size(); i-- > 0;)
    if (IsSep(u[i]))
      return i;
  return std::u16string::npos;
}

// Answers false for an empty path and for any stat failure, so callers cannot tell a missing file
// from one in an unreadable directory.
bool Stat(const QAXUnicodeString& p, struct stat& st) {
  std::string path = QAXNativePath(p);
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

} // namespace

std::string QAXNativePath(const QAXUnicodeString& iPath) {
  std::string s;
  qax::text::ToUTF8(iPath.Units(), s);
  // Replacing bytes after the conversion is sound because every byte of a multi-byte UTF-8
  // character is 0x80 or above and cannot equal a backslash.
  for (char& c : s)
    if (c == '\\')
      c = '/';
  return s;
}

HRESULT QAXGetRealPath(const QAXUnicodeString& iPath, QAXUnicodeString& oPath) {
  std::string path = QAXNativePath(iPath);
  // realpath stops at the first NUL, so a path holding one would be resolved as a shorter,
  // different path.
  if (path.empty() || path.find('\0') != std::string::npos)
    return E_FAIL;
  // With a null buffer realpath allocates the result, which must be freed here.
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real)
    return E_FAIL;
  oPath = QAXUnicodeString(real);
  std::free(real);
  return S_OK;
}

HRESULT QAXMakePath(const QAXUnicodeString& iDir, const QAXUnicodeString& iFile,
                    QAXUnicodeString& oPath) {
  std::u16string dir = iDir.Units(), file = iFile.Units();
  std::u16string out;
  if (dir.empty()) {
    out = file;
  } else {
    // Trims both sides of the joint: "a//" and "/b" give "a/b", while "/" and "b" give "/b"
    // because the lone root separator stays and no second one is added. An absolute iFile is
    // therefore placed under iDir, not taken instead of it.
    std::size_t end = dir.size();
    while (end > 1 && IsSep(dir[end - 1]))
      --end; // keep a lone root separator
    std::size_t start = 0;
    while (start < file.size() && IsSep(file[start]))
      ++start;
    out = dir.substr(0, end);
    if (!IsSep(out.back()))
      out += u'/';
    out += file.substr(start);
  }
  // Only the total length is checked here, so a component over 255 bytes passes and is refused
  // later by QAXSplitPath.
  if (Utf8Length(out) > kMaxPath)
    return E_FAIL;
  oPath = QAXUnicodeString(out);
  return S_OK;
}

HRESULT QAXMakePath(QAXUnicodeString& ioDir, const QAXUnicodeString& iFile) {
  // The result goes to a local first, so ioDir keeps its value on failure.
  QAXUnicodeString out;
  HRESULT hr = QAXMakePath(ioDir, iFile, out);
  if (SUCCEEDED(hr))
    ioDir = out;
  return hr;
}

namespace {
HRESULT Split(const QAXUnicodeString& iPath, QAXUnicodeString& oDir, QAXUnicodeString& oFile,
              bool iKeepSep) {
  const std::u16string& u = iPath.Units();
  if (!LengthsOk(u))
    return E_FAIL;
  std::size_t sep = LastSep(u);
  if (sep == std::u16string::npos) {
    oDir = QAXUnicodeString();
    oFile = iPath;
    return S_OK;
  }
  std::size_t dirEnd = sep;
  if (!iKeepSep) {
    // A run of separators collapses: "a//b" gives "a" and "b". For "/b" or "//b" the run reaches
    // index 0 and the directory becomes the first separator alone, as it was written.
    while (dirEnd > 0 && IsSep(u[dirEnd - 1]))
      --dirEnd;
    dirEnd = dirEnd == 0 ? 1 : dirEnd; // the root stays "/"
  } else {
    // Here nothing collapses: "a//b" gives "a//" and "b".
    dirEnd = sep + 1;
  }
  oDir = QAXUnicodeString(u.substr(0, dirEnd));
  oFile = QAXUnicodeString(u.substr(sep + 1));
  return S_OK;
}
} // namespace

HRESULT QAXSplitPath(const QAXUnicodeString& iPath, QAXUnicodeString& oDir,
                     QAXUnicodeString& oFile) {
  return Split(iPath, oDir, oFile, false);
}

HRESULT QAXSplitPathEx(const QAXUnicodeString& iPath, QAXUnicodeString& oDir,
                       QAXUnicodeString& oFile) {
  return Split(iPath, oDir, oFile, true);
}

QAXUnicodeString GetPath(const QAXUnicodeString& iPath) {
  const std::u16string& u = iPath.Units();
  std::size_t sep = LastSep(u);
  if (sep == std::u16string::npos)
    return QAXUnicodeString();
  return QAXUnicodeString(u.substr(0, sep + 1));
}

int ExistUnicodeName(const QAXUnicodeString& iPath) {
  struct stat st;
  return Stat(iPath, st) ? 1 : 0;
}

int ExistNativeName(const std::string& iNativePath) {
  struct stat st;
  return !iNativePath.empty() && ::stat(iNativePath.c_str(), &st) == 0 ? 1 : 0;
}

int QAXIsRegularFile(const QAXUnicodeString& iPath) {
  struct stat st;
  // Anything other than a directory counts, including devices and pipes.
  return Stat(iPath, st) && !S_ISDIR(st.st_mode) ? 1 : 0;
}

int QAXIsSameFile(const QAXUnicodeString& iPath1, const QAXUnicodeString& iPath2) {
  struct stat st1, st2;
  // Device and inode together identify a file; an inode number alone can recur on another file
  // system.
  return Stat(iPath1, st1) && Stat(iPath2, st2) && st1.st_dev == st2.st_dev &&
                 st1.st_ino == st2.st_ino
             ? 1
             : 0;
}

HRESULT QAXGetFileInfo(const char* iPath, QAXFileInfo* oInfo) {
  if (!iPath || !oInfo)
    return E_FAIL;
  struct stat st;
  if (!Stat(QAXUnicodeString(iPath), st))
    return E_FAIL;
  oInfo->size = (long long)st.st_size;
  oInfo->modificationTime = st.st_mtime;
  oInfo->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
  return S_OK;
}

HRESULT GetFileNamePosExtAndRem(const QAXUnicodeString& iName, int& oDotPos,
                                QAXUnicodeString& oExtension, QAXUnicodeString& oRemainder) {
  const std::u16string& u = iName.Units();
  std::size_t sep = LastSep(u);
  std::size_t start = sep == std::u16string::npos ? 0 : sep + 1;
  std::size_t dot = u.rfind(u'.');
  // A dot before the last separator belongs to a directory: in "a.d/f" the dot is at 1 and the
  // name starts at 4, so there is no extension. A leading dot does count: ".x" gives extension "x"
  // and an empty remainder.
  if (dot == std::u16string::npos || dot < start) {
    oDotPos = -1;
    oExtension = QAXUnicodeString();
    oRemainder = iName;
    // S_FALSE passes SUCCEEDED, so a caller who needs an extension must compare with S_OK or test
    // oDotPos.
    return S_FALSE;
  }
  oDotPos = (int)dot;
  oExtension = QAXUnicodeString(u.substr(dot + 1));
  oRemainder = QAXUnicodeString(u.substr(0, dot));
  return S_OK;
}

HRESULT ExploseUnicodeName(const QAXUnicodeString& iName, QAXUnicodeString& oName) {
  if (iName.IsEmpty())
    return E_FAIL;
  const std::u16string& u = iName.Units();
  std::size_t sep = LastSep(u);
  // The directory is dropped before the dot is searched, so "a.d/f" gives "f". Only the last
  // extension goes: "f.tar.gz" gives "f.tar". A path ending in a separator gives an empty name
  // with S_OK.
  std::u16string file = sep == std::u16string::npos ? u : u.substr(sep + 1);
  std::size_t dot = file.rfind(u'.');
  if (dot != std::u16string::npos)
    file.resize(dot);
  oName = QAXUnicodeString(file);
  return S_OK;
}

HRESULT QAXGetPrintablePath(const QAXUnicodeString& iPath, QAXUnicodeString& oPath) {
  if (iPath.IsEmpty())
    return E_FAIL;
  std::u16string u = iPath.Units();
  // The result is for display: once control characters have become "?", it may no longer name the
  // file.
  for (char16_t& c : u) {
    if (c == u'\\')
      c = u'/';
    else if (c < 0x20 || c == 0x7F)
      c = u'?';
  }
  oPath = QAXUnicodeString(u);
  return S_OK;
}

HRESULT CheckFileName(const QAXUnicodeString& iName, QAXUnicodeString& oName) {
  const std::u16string& u = iName.Units();
  if (u.empty() || u == u"." || u == u"..")
    return E_FAIL;
  for (char16_t c : u)
    if (c == u'/' || c == u'\\' || c == u':' || c < 0x20 || c == 0x7F)
      return E_FAIL;
  // Measured in UTF-8 bytes, so 128 two-byte characters (256 bytes) are already too many.
  if (Utf8Length(u) > kMaxComponent)
    return E_FAIL;
  oName = iName;
  return S_OK;
}
