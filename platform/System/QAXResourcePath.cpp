/*
 * Finds resource files by trying a list of directories in order. The list comes from the
 * QAXResourcePath environment variable or, when that names none, from a default placed relative to
 * the library that contains this code. The variable is read again on each search, while the
 * library's location is determined once.
 */
#include "QAXResourcePath.h"

#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>

// The resources relative to the installed library directory.
#ifndef KELVORY_RESOURCE_RELPATH
#define KELVORY_RESOURCE_RELPATH "../share/kelvory/resources"
#endif

namespace {

bool IsDirectory(const std::string& iPath) {
  struct stat st;
  return ::stat(iPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The installed layout first, then the build tree's (its lib/ beside share/).
std::string DefaultResourceDirectory() {
  static const std::string lib = QAXGetPlatformLibraryDirectory();
  if (lib.empty())
    return "resources";
  const std::string installed = lib + "/" + KELVORY_RESOURCE_RELPATH;
  const std::string built = lib + "/../share/kelvory/resources";
  // The build tree is chosen only when it exists and the installed directory does not; with
  // neither present, the installed path is answered.
  return IsDirectory(installed) || !IsDirectory(built) ? installed : built;
}

} // namespace

std::string QAXGetPlatformLibraryDirectory() {
  Dl_info info;
  // dladdr reports which loaded module holds the given address, so this function's own address
  // leads to the library's file.
  if (!::dladdr(reinterpret_cast<void*>(&QAXGetPlatformLibraryDirectory), &info) ||
      !info.dli_fname || !*info.dli_fname)
    return {};
  const std::string file(info.dli_fname);
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos)
    return ".";
  // For "/libx.so" the slash is at 0 and the directory is "/", not an empty text.
  return slash == 0 ? "/" : file.substr(0, slash);
}

std::vector<std::string> QAXGetResourceDirectories() {
  std::vector<std::string> dirs;
  const char* v = std::getenv("QAXResourcePath");
  if (v) {
    std::string all(v);
    std::size_t start = 0;
    // Empty pieces are skipped: "a::b" gives "a" and "b". Running while start equals the size is
    // harmless, since the last piece is then empty and start moves past the end.
    while (start <= all.size()) {
      std::size_t colon = all.find(':', start);
      if (colon == std::string::npos)
        colon = all.size();
      if (colon > start)
        dirs.push_back(all.substr(start, colon - start));
      start = colon + 1;
    }
  }
  if (dirs.empty())
    dirs.push_back(DefaultResourceDirectory());
  return dirs;
}

HRESULT QAXFindResource(const char* iSubPath, std::string& oPath) {
  if (!iSubPath || !*iSubPath)
    return E_FAIL;
  std::string sub(iSubPath);
  // Backslashes are turned before the test below, so "..\x" is refused just like "../x".
  for (char& c : sub)
    if (c == '\\')
      c = '/';
  // A resource never lies outside its directory.
  if (sub[0] == '/' || sub == ".." || sub.compare(0, 3, "../") == 0 ||
      sub.find("/../") != std::string::npos ||
      (sub.size() >= 3 && sub.compare(sub.size() - 3, 3, "/..") == 0))
    return E_FAIL;
  for (const auto& dir : QAXGetResourceDirectories()) {
    std::string path = dir + "/" + sub;
    struct stat st;
    // The first directory holding a regular file wins, so earlier ones override later ones; a
    // directory of that name is passed over.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      oPath = path;
      return S_OK;
    }
  }
  return E_FAIL;
}
