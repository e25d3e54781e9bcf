#include "QAXResourcePath.h"

#include <cstdlib>
#include <sys/stat.h>

#ifndef KELVORY_RESOURCE_DIR
#define KELVORY_RESOURCE_DIR "resources"
#endif

std::vector<std::string> QAXGetResourceDirectories() {
  std::vector<std::string> dirs;
  const char* v = std::getenv("QAXResourcePath");
  if (v) {
    std::string all(v);
    std::size_t start = 0;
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
    dirs.push_back(KELVORY_RESOURCE_DIR);
  return dirs;
}

HRESULT QAXFindResource(const char* iSubPath, std::string& oPath) {
  if (!iSubPath || !*iSubPath)
    return E_FAIL;
  std::string sub(iSubPath);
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
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      oPath = path;
      return S_OK;
    }
  }
  return E_FAIL;
}
