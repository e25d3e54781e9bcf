/*
 * Opens and closes libraries by plain name and keeps a table of those now open. A load brackets
 * dlopen with the registry's loading stack, so that registrations made by static initialisers can
 * be credited to the right library. The link map stored at load later decides which live objects
 * belong to the library. An unload destroys parked objects, refuses while live ones remain, closes
 * the handle and only then drops what the registry still holds for the library.
 */
#include "QAXLibraryLoader.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include "QAXError.h"
#include "QAXExternalObject.h"
#include "QAXOmNode.h"
#include "QAXOmRegistry.h"
#include "QAXRegistrationLog.h"
#include "QAXResourcePath.h"
#include "QAXSysAssert.h"

namespace {

struct LoadedLibrary {
  std::string name;
  std::string path;
  void* handle = nullptr;
  // The dynamic loader's record of this mapping, compared by address in CountLive.
  link_map* map = nullptr;
};

// The vector is allocated once and never deleted, so it outlasts static destruction at exit. Its
// elements are held by unique_ptr, so a pointer from Find stays valid when the vector grows.
std::vector<std::unique_ptr<LoadedLibrary>>& Loaded() {
  static auto* loaded = new std::vector<std::unique_ptr<LoadedLibrary>>;
  return *loaded;
}

LoadedLibrary* Find(const char* iName) {
  for (auto& lib : Loaded())
    if (lib->name == iName)
      return lib.get();
  return nullptr;
}

// Parameter 1 is the library name and parameter 2 the detail, which is passed only when not empty.
// The error is released after GetReturn has taken it, which gives up the reference held here.
HRESULT Fail(const char* iKey, const char* iName, const std::string& iDetail = {}) {
  QAXInternalError* error = new QAXInternalError(iKey, "QAXPlatformMsg");
  QAXUnicodeString params[2] = {QAXUnicodeString(iName ? iName : ""),
                                QAXUnicodeString(iDetail.c_str())};
  error->SetNLSParameters(iDetail.empty() ? 1 : 2, params);
  HRESULT hr = QAXError::GetReturn(error);
  error->Release();
  return hr;
}

// A plain name: no directory part, no empty text.
bool IsPlainName(const char* iName) {
  return iName && *iName && !std::strchr(iName, '/') && !std::strchr(iName, '\\') &&
         std::strcmp(iName, ".") != 0 && std::strcmp(iName, "..") != 0;
}

std::vector<std::string> SearchDirectories() {
  std::vector<std::string> dirs;
  if (const char* path = std::getenv("QAXLibraryPath")) {
    std::string all(path);
    std::size_t start = 0;
    // Empty parts are skipped: "a::b" gives "a" and "b", since the part between the two colons
    // starts and ends at 2.
    while (start <= all.size()) {
      std::size_t end = all.find(':', start);
      if (end == std::string::npos)
        end = all.size();
      if (end > start)
        dirs.push_back(all.substr(start, end - start));
      start = end + 1;
    }
  }
  // The libraries lie beside the platform's own, as installed; a program of the package also
  // finds them in its ../lib.
  const std::string platform = QAXGetPlatformLibraryDirectory();
  if (!platform.empty())
    dirs.push_back(platform);
  std::error_code ec;
  // The link names the running program, so /opt/p/bin/tool adds /opt/p/lib. If it can't be read,
  // the directory is left out.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec)
    dirs.push_back((exe.parent_path().parent_path() / "lib").string());
  return dirs;
}

// The first directory holding the file wins. The error_code form makes an unreadable candidate
// count as absent instead of throwing.
std::string FindFile(const char* iName) {
  const std::string file = std::string("lib") + iName + ".so";
  for (const std::string& dir : SearchDirectories()) {
    std::string candidate = dir + "/" + file;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec))
      return candidate;
  }
  return {};
}

link_map* MapOf(const void* iAddress) {
  Dl_info info;
  link_map* map = nullptr;
  if (!iAddress || !dladdr1(iAddress, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP))
    return nullptr;
  return map;
}

// Walks the whole list of live objects and places each by the address of its dynamic class's
// type_info, so the cost grows with the number of live objects in the process.
int CountLive(const LoadedLibrary& iLib) {
  int count = 0;
  for (QAXBaseUnknown* obj = qax::om::Access::FirstLive(); obj;
       obj = qax::om::Access::NextLive(obj)) {
    // Only objects made by new are listed: a static object of the library goes with its static
    // destruction.
    if (MapOf(&typeid(*obj)) == iLib.map)
      ++count;
  }
  return count;
}

} // namespace

HRESULT QAXLoadLibrary(const char* iName) {
  if (!IsPlainName(iName))
    return Fail("LibraryNotFound", iName);
  // Loads are not counted: a second load takes no new handle, and one unload ends them all.
  if (Find(iName))
    return S_FALSE;
  std::string path = FindFile(iName);
  if (path.empty())
    return Fail("LibraryNotFound", iName);
  qax::om::Registry& registry = qax::om::Registry::Get();
  // Static initialisers run inside dlopen, so the name must be on the stack before it. It is
  // popped before the result is tested, so a failed load leaves nothing behind.
  registry.PushLoading(iName);
  // RTLD_NOW makes an unresolved symbol fail here rather than at its first call; RTLD_LOCAL keeps
  // the library's symbols from serving libraries loaded later.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  registry.PopLoading();
  if (!handle) {
    const char* why = dlerror();
    return Fail("LibraryLoadFailed", iName, why ? why : "");
  }
  auto lib = std::make_unique<LoadedLibrary>();
  lib->name = iName;
  lib->path = path;
  lib->handle = handle;
  dlinfo(handle, RTLD_DI_LINKMAP, &lib->map);
  Loaded().push_back(std::move(lib));
  QAXRegistrationLog::Record(true, "library", iName, iName);
  return S_OK;
}

HRESULT QAXUnloadLibrary(const char* iName) {
  LoadedLibrary* lib = IsPlainName(iName) ? Find(iName) : nullptr;
  if (!lib)
    return Fail("LibraryNotLoaded", iName);
  // This must precede the count, or parked objects would make the unload refuse.
  qax::om::DestroyParked(); // kept transient objects may be of its classes
  if (int live = CountLive(*lib))
    return Fail("LibraryInUse", iName, std::to_string(live));
  // Copied because the erase below destroys the table element, while the name is still needed for
  // the log.
  std::string name = lib->name;
  // On failure the table element stays, so the library still counts as loaded.
  if (dlclose(lib->handle) != 0) {
    const char* why = dlerror();
    return Fail("LibraryLoadFailed", iName, why ? why : "");
  }
  // RTLD_NOLOAD maps nothing and answers a handle only if the library is still there. That handle
  // adds a reference, which has to be closed again.
  if (void* still = dlopen(lib->path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
    // Something else keeps it mapped: its static destruction has not run.
    dlclose(still);
    QAXSysCheckFailure("ExpressionCheck:library unmapped at unload", __FILE__, __LINE__);
  }
  // Done after dlclose, in which the library's static dictionary objects normally remove their own
  // records.
  qax::om::Registry::Get().ForgetInterfacesOf(name);
  qax::om::ForgetExternalClassesOf(name);
  auto& loaded = Loaded();
  loaded.erase(
      std::remove_if(loaded.begin(), loaded.end(),
                     [&](const std::unique_ptr<LoadedLibrary>& l) { return l.get() == lib; }),
      loaded.end());
  QAXRegistrationLog::Record(false, "library", name, name);
  return S_OK;
}

int QAXIsLibraryLoaded(const char* iName) {
  return iName && Find(iName) ? 1 : 0;
}

void QAXListLoadedLibraries(std::vector<std::string>& oNames) {
  for (const auto& lib : Loaded())
    oNames.push_back(lib->name);
}

void* QAXGetLibrarySymbol(const char* iLibrary, const char* iSymbol) {
  LoadedLibrary* lib = iLibrary ? Find(iLibrary) : nullptr;
  if (!lib || !iSymbol)
    return nullptr;
  // With a handle, dlsym searches the library and also the libraries it depends on.
  return dlsym(lib->handle, iSymbol);
}

int QAXCountLiveObjectsOf(const char* iLibrary) {
  LoadedLibrary* lib = iLibrary ? Find(iLibrary) : nullptr;
  return lib ? CountLive(*lib) : 0;
}

namespace qax::om {
std::string LibraryNameOf(const void* iAddress) {
  Dl_info info;
  if (!iAddress || !dladdr(iAddress, &info) || !info.dli_fname)
    return {};
  std::string file = std::filesystem::path(info.dli_fname).filename().string();
  // "lib" and ".so" take 6 characters, so a longer name leaves at least one. libQAXKelvory.so has
  // 16, giving 10 from position 3; libc.so.6 fails the ending test.
  if (file.size() <= 6 || file.compare(0, 3, "lib") != 0 ||
      file.compare(file.size() - 3, 3, ".so") != 0)
    return {};
  return file.substr(3, file.size() - 6);
}
} // namespace qax::om
